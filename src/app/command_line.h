#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace app {

/// A program's options, described once for parsing and for `--help`.
class CommandLine {
public:
    using Handler = std::function<void(const std::string& value)>;

    /// Has `--help`, `--version`, and the options that set up any run: `--scene`, `--settings` and `--data-dir`.
    CommandLine(std::string program, std::string summary, engine::EngineOptions& options);

    /// An empty `valueName` makes a switch. The handler throws to refuse a value.
    void Add(std::string name, std::string valueName, std::string help, Handler handler);
    /// An option whose value is "WxH".
    void AddSize(std::string name, std::string help);

    /// Parses, then calls `body` unless help or the version was asked for. Any exception becomes one line on
    /// standard error and the status 2, as `engine::RunProgram` says.
    int Run(int argc, char** argv, const std::function<int()>& body);

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        Handler handler;
    };

    void Parse(const std::vector<std::string>& arguments);
    void PrintHelp() const;

    std::string _program;
    std::string _summary;
    engine::EngineOptions& _engineOptions;
    std::vector<Option> _options;
    std::string _scene;
    bool _answered = false;
};

}  // namespace app
