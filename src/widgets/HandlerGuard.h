#pragma once

// The guard every handler runs under: an error that no stage of the handler
// caught ends the handler and is shown in the application's default error
// box, so no exception ever crosses the Qt event loop.

#include <QString>
#include <exception>

// The application title: the program file's name cut at its first ".", with
// every letter after the first in lower case ("MyTool.v2.exe" gives "Mytool").
QString ApplicationTitle();
QString ApplicationTitleOf(const QString &programFilePath);

// Shows the modal error box with the application title as caption and the
// message as ErrorBoxText writes it.
void ShowDefaultErrorBox(const QString &message);

template <class Body>
void RunHandler(Body &&body) noexcept
{
    try {
        body();
    } catch (const std::exception &error) {
        ShowDefaultErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowDefaultErrorBox(QString());
    }
}
