#pragma once

#include <QCoreApplication>
#include <QString>

#include "base/Error.h"

// The program's errors in words, in the user's language: the one place where the window and
// the commands turn an Error into text.
class ErrorText {
    Q_DECLARE_TR_FUNCTIONS(ErrorText)

public:
    // What went wrong, as one sentence without the file's name or line, which the caller puts
    // where its form wants them.
    static QString describe(const quorl::Error& error);

    // The system's reason for a failed file operation.
    static QString systemReason(const quorl::SystemError& system);

    // A character for a message: its code and, when it can be shown, itself in quotes.
    static QString character(char32_t codePoint);

    // The name of a chart's text field, as messages name it.
    static QString field(quorl::TextField field);

    // The line of a chart page that the reader looked for.
    static QString pageElement(const quorl::Error& error);

    // What stood on a line instead.
    static QString shownLine(const quorl::Error& error);
};
