/*
 * Turns program arguments into engine options. Each option is a name with a handler; parsing finds
 * the name, takes a value if the option wants one, and runs the handler, which writes through to
 * the caller's EngineOptions or to a field here. All options must be added before Run, which
 * parses first and then either calls the body or stops because help or the version was printed. A
 * handler refuses a value by throwing.
 */
#include "app/command_line.h"

#include "app/game.h"
#include "engine/core/strings.h"
#include "engine/core/top_level.h"
#include "services/scenes/scene_loader_base.h"

namespace app {

using namespace engine;

CommandLine::CommandLine(std::string program, std::string summary, EngineOptions& options)
    : _program(std::move(program)), _summary(std::move(summary)), _engineOptions(options) {
    // The handlers hold `this`, so the object must stay where it was built; those of a copy would
    // still write to the first one. The engine options are held by reference and must outlive it
    // too.
    Add("--help", "", "show this help", [this](auto&) {
        PrintHelp();
        _answered = true;
    });
    Add("--version", "", "show the version", [this](auto&) {
        fmt::print("{} {}\n", _program, _engineOptions.version);
        _answered = true;
    });
    Add("--scene", "NAME", "start as usual, with this as the first scene", [this](auto& name) {
        // The start-up scene only leads on to the first scene, so it cannot be that scene.
        if (name == KUZ::SceneLoaderBase::zero_scene || name == KUZ::SceneLoaderBase::none_scene) {
            throw std::invalid_argument(fmt::format("{} leads to no scene of its own; name another", Quoted(name)));
        }
        // Only noted here; Parse applies it after the last argument, so that it lies over any
        // `--settings` file, whichever was given first. Given twice, the last one counts.
        _scene = name;
    });
    Add("--settings", "FILE", "YAML to lay over the shipped settings",
        [this](auto& file) { _engineOptions.settings.push_back(Data::Load(file)); });
    Add("--data-dir", "DIR", "where progress is kept", [this](auto& folder) { _engineOptions.dataFolder = folder; });
}

void CommandLine::Add(std::string name, std::string valueName, std::string help, Handler handler) {
    _options.push_back({std::move(name), std::move(valueName), std::move(help), std::move(handler)});
}

void CommandLine::AddSize(std::string name, std::string help) {
    Add(std::move(name), "WxH", std::move(help), [this](const std::string& value) {
        const auto sides = Split(value, 'x');
        _engineOptions.width = ParseInt(sides.front()).value_or(0);
        _engineOptions.height = ParseInt(sides.back()).value_or(0);
        const auto [least, most] = std::minmax(_engineOptions.width, _engineOptions.height);
        // "1280x720" gives 1280 and 720, both within 64 to 8192. The count of sides is needed as
        // well: a lone "1280" would be both front and back and pass the range. A side that is no
        // number becomes 0 and fails it.
        if (sides.size() != 2 || least < 64 || most > 8192) {
            throw std::invalid_argument(fmt::format("{} is no size; try 1280x720", Quoted(value)));
        }
    });
}

void CommandLine::Parse(const std::vector<std::string>& arguments) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto option =
            std::find_if(_options.begin(), _options.end(), [&](auto& o) { return o.name == *argument; });
        if (option == _options.end()) throw std::invalid_argument("unknown option \"" + *argument + "\"; try --help");
        // The step forward happens only for an option with a value, and running off the end means
        // the value is missing. A switch does not step, so its handler receives the switch's own
        // name. The value is taken as it stands, even if it looks like an option.
        if (!option->valueName.empty() && ++argument == arguments.end()) {
            throw std::invalid_argument(option->name + " needs " + option->valueName);
        }
        option->handler(*argument);
    }
    if (!_scene.empty()) SetFirstScene(_engineOptions, _scene);
}

void CommandLine::PrintHelp() const {
    fmt::print("Usage: {} [options]\n{}\n\n", _program, _summary);
    for (const Option& option : _options) fmt::print("  {:<28}{}\n", option.name + " " + option.valueName, option.help);
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& body) {
    return RunProgram(_program.c_str(), 2, [&] {
        // The program's own name is left out, so argc must be at least 1. Parsing goes on after
        // `--help`, so a wrong option behind it still fails.
        Parse({argv + 1, argv + argc});
        return _answered ? 0 : body();
    });
}

}  // namespace app
