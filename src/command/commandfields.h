#pragma once

#include <QString>
#include <array>

/// The five fields of a command string, split at "}" (no escaping).
struct CommandFields {
    std::array<QString, 5> field;

    const QString &keyword() const { return field[0]; }
    const QString &f2() const { return field[1]; }
    const QString &f3() const { return field[2]; }

    /// Splits \a command; text after a fifth "}" is dropped.
    static CommandFields split(const QString &command);
    /// The fields joined by "}" as a command string, up to the last non-empty
    /// one (how a command given by its fields is shown in the history).
    QString text() const;
};
