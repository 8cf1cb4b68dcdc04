/*
 * Adds a full stop to a non-empty message whose last character calls for one.
 */
#include "bridge/CoreText.h"

#include "core/Errors.h"

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && FullStopFollows(message.back().unicode()))
        return message + u'.';
    return message;
}
