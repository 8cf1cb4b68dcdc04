#pragma once

// A file written whole or not at all: through a temporary file beside it,
// renamed over it at the end, never written in place; an existing file stays
// as it was when anything fails, and nothing is left behind.

#include <QByteArray>
#include <QString>
#include <optional>

// Writes `bytes` as the file `path`; the system's reason when that fails
// (its message names no file).
std::optional<QString> WriteWhole(const QString &path, const QByteArray &bytes);
