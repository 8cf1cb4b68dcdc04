#include "bridge/FileWriting.h"

#include <QSaveFile>

std::optional<QString> WriteWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);  // never a half-written file in the folder
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // A full disk may show only here, as the data reach it.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
