// The log, shown inside the game.
#pragma once

#include "ads_devtools/tools/developer_tool.h"
#include "engine/ui/graphic.h"

namespace Torvane::Debuging {

struct Log {
    std::string Message;
    std::string StackTrace;
    LogLevel Type = LogLevel::Info;
};

/// A "Console" button that shows and hides a scrolling panel. It takes its object with it when it is destroyed.
class CustomConsole final : public DeveloperTool {
public:
    static void Describe(Schema& schema);
    static Ref<SceneObject> CreateChild(Ref<SceneObject> parent, std::string childName);

    /// Hides a message that repeats the one before. A change shows when the next message arrives.
    bool Collapse() const { return _collapse; }
    void SetCollapse(bool collapse);

    void HandleLog(const std::string& message, const std::string& stackTrace, LogLevel type);
    void ClearLog();

    bool Show = false;
    /// The kinds that are kept.
    std::vector<LogLevel> Filter = {LogLevel::Warning, LogLevel::Exception, LogLevel::Info};

private:
    void SetUp() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Owner().Destroy(); }
    void DrawGui(DebugGui& gui) override;

    void OnWritten(const LogRecord& record) { HandleLog(record.message, record.stackTrace, record.level); }
    void HandleCollapseChange();
    void AddToBuilder(const Log& logItem);
    void BuildView(Ref<SceneObject> panel);
    void BuildControls(Ref<SceneObject> panel);

    Ref<Label> _textUi;
    std::string _builder;
    std::vector<Log> _logs;
    Ref<SceneObject> _canvasContainer;
    bool _collapse = true;
};

}  // namespace Torvane::Debuging
