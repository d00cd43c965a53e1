#pragma once

#include <QStringList>

#include <deque>
#include <functional>

#include "PlatformDialogs.h"

namespace quorl::test_support {

// Answers the file dialog from a script and records what the window asked and said.
class ScriptedDialogs : public PlatformDialogs {
public:
    struct Request {
        FileDialogKind kind;
        QString fileName;
        QString filterList;
    };

    // The next dialog confirms `path`; answerCancel() makes it cancel instead.
    void answer(const QString& path) { answers_.push_back({false, path}); }
    void answerCancel() { answers_.push_back({true, {}}); }

    std::optional<QString> chooseFile(QWidget*, FileDialogKind kind, const QString& fileName, const QString& filterList) override
    {
        requests.push_back({kind, fileName, filterList});
        if (answers_.empty())
            return std::nullopt;
        const Answer next = answers_.front();
        answers_.pop_front();
        if (next.cancel)
            return std::nullopt;
        return next.path;
    }

    void showError(QWidget*, const QString& message) override
    {
        if (whenShowing)
            whenShowing();
        errors << message;
    }
    void showWarning(QWidget*, const QString& message) override
    {
        if (whenShowing)
            whenShowing();
        warnings << message;
    }

    std::vector<Request> requests;
    QStringList errors;
    QStringList warnings;
    // Called as a message box shows, to see the window as the user sees it behind the box.
    std::function<void()> whenShowing;

private:
    struct Answer {
        bool cancel;
        QString path;
    };
    std::deque<Answer> answers_;
};

}  // namespace quorl::test_support
