#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <numeric>
#include <ostream>
#include <vector>

#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

namespace Ember::Playtest {
namespace {

using Json = nlohmann::ordered_json;
using SteadyClock = std::chrono::steady_clock;

/// A frame longer than two refreshes at 60 a second is a stutter that a player sees.
constexpr double stutterMilliseconds = 1000.0 / 30;

double Milliseconds(SteadyClock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// A picture of the screen's size that nobody sees, drawn into as the window's loop draws into the window.
class DrawTarget {
public:
    explicit DrawTarget(Int2 size) : size(size) {
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &framebuffer);
        Bind();
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw Failure("the graphics driver cannot draw a picture of {}x{}", size.x, size.y);
    }
    ~DrawTarget() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &storage);
    }
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    /// A screenshot in between deletes its own target, which leaves none bound.
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

    Bitmap Read() const {
        Bind();
        Bitmap bitmap(size);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        bitmap.FlipVertically();
        return bitmap;
    }

private:
    Int2 size;
    GLuint storage = 0;
    GLuint framebuffer = 0;
};

/// The frames since `measure begin`, in milliseconds each.
struct Recording {
    std::unique_ptr<DrawTarget> target;
    std::vector<double> simulation;
    std::vector<double> drawing;
};

/// Every frame from now on is drawn, as the window's loop would, and timed.
void Begin(Driver& driver, Recording& recording) {
    // Like a screenshot's, the window stays open, so that the next recording finds its textures ready.
    if (!Window::Current()) new Window({.size = Screen::Size(), .hidden = true});
    Renderer::WarmUpShaders();
    recording.target = std::make_unique<DrawTarget>(Screen::Size());
    recording.simulation.clear();
    recording.drawing.clear();
    // The window has drawn every frame before this one, so what it shows has its textures made already.
    Renderer::RenderFrame();
    glFinish();
    driver.WrapFrames([&recording](FunctionRef<void()> frame) {
        const auto start = SteadyClock::now();
        frame();
        const auto simulated = SteadyClock::now();
        recording.target->Bind();
        Renderer::RenderFrame();
        // The rasteriser works on threads of its own: the picture is done when they are.
        glFinish();
        recording.simulation.push_back(Milliseconds(simulated - start));
        recording.drawing.push_back(Milliseconds(SteadyClock::now() - simulated));
    });
}

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The value that this share of them stays at or below.
double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto rank = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
    return values[rank];
}

double Round(double milliseconds) {
    return std::round(milliseconds * 100) / 100;
}

/// "measure end NAME [FILE.png]": one JSON line of the frames' times, and the last of them as a picture.
void End(Driver& driver, Arguments& arguments, Recording& recording) {
    if (!recording.target) throw Failure("no measure began");
    driver.WrapFrames(nullptr);
    const std::string name = arguments.Word();
    if (!arguments.IsEmpty()) recording.target->Read().WritePng(arguments.Text());
    recording.target.reset();

    std::vector<double> total(recording.simulation.size());
    std::ranges::transform(recording.simulation, recording.drawing, total.begin(), std::plus());
    const double mean = Mean(total);
    const Json figures{
        {"measure", name},
        {"frames", total.size()},
        {"fps", mean > 0 ? std::round(1000 / mean) : 0},
        {"meanMs", Round(mean)},
        {"medianMs", Round(Quantile(total, 0.5))},
        {"p99Ms", Round(Quantile(total, 0.99))},
        {"maxMs", Round(total.empty() ? 0 : std::ranges::max(total))},
        {"over33Ms", std::ranges::count_if(total, [](double ms) { return ms > stutterMilliseconds; })},
        {"simulationMeanMs", Round(Mean(recording.simulation))},
        {"simulationMaxMs", Round(recording.simulation.empty() ? 0 : std::ranges::max(recording.simulation))},
        {"drawingMeanMs", Round(Mean(recording.drawing))},
        {"drawingMaxMs", Round(recording.drawing.empty() ? 0 : std::ranges::max(recording.drawing))},
    };
    driver.Output() << figures << std::endl;
}

/// The process's resident memory now and at its peak, in megabytes, as the kernel counts it.
void PrintMemory(Driver& driver) {
    std::ifstream status("/proc/self/status");
    Json memory;
    for (std::string line; std::getline(status, line);) {
        for (const auto& [field, key] : {std::pair{"VmRSS:", "residentMb"}, std::pair{"VmHWM:", "peakResidentMb"}}) {
            if (line.starts_with(field)) memory[key] = std::round(std::stod(line.substr(line.find(':') + 1)) / 1024);
        }
    }
    driver.Output() << memory << std::endl;
}

}  // namespace

void AddMeasureCommands(CommandTable& commands) {
    const auto recording = std::make_shared<Recording>();
    commands["measure begin"] = [recording](Driver& driver, Arguments&) { Begin(driver, *recording); };
    commands["measure end"] = [recording](Driver& driver, Arguments& arguments) { End(driver, arguments, *recording); };
    // As a purchase, a claim or a choice of the player's would.
    commands["save now"] = [](Driver&, Arguments&) { Game::SaveNS::SaveManager::Instance().SaveData(); };
    commands["print memory"] = [](Driver& driver, Arguments&) { PrintMemory(driver); };
}

}  // namespace Ember::Playtest
