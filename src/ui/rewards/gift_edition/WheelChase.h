#pragma once

namespace Ember::Game::UINS {

/// The light that runs round a wheel: a lap speeding up, three at full speed, then slowing for a lap and on to the
/// place where it rests. It starts on place 0.
class WheelChase {
public:
    WheelChase(int places, int restingPlace);

    /// True when the light has moved, which it does by one place at most.
    bool Advance(float seconds);
    int Lit() const { return oneRound % places; }
    bool HasStopped() const;

private:
    int places;
    int RamdonEnd;
    int oneRound = 0;      ///< Steps so far.
    int Round = 0;         ///< Laps, each of which ends on the last place.
    int reduceNumber = 1;  ///< Counts the steps of slowing down.
    float timeRecourd;     ///< Until the next step.
};

}  // namespace Ember::Game::UINS
