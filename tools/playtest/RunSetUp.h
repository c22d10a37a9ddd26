#pragma once

namespace Ember::Playtest {

class Arguments;
class Driver;

/// "set run hp 0": puts the run in a situation that playing would reach only by luck or by its tuning. It waits for
/// the hero first. The figures are those of `Setters` in RunSetUp.cpp.
void SetRun(Driver& driver, Arguments& arguments);

}  // namespace Ember::Playtest
