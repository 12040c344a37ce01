/*
 * Splits a command string at each "}" into at most five fields, and joins fields back into a
 * string, leaving out trailing empty ones.
 */
#include "command/commandfields.h"

CommandFields CommandFields::split(const QString &command)
{
    CommandFields f;
    int index = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < command.size() && index < 5; ++i) {
        if (command.at(i) == u'}') {
            // For "a}b}c}d}e}f", five "}" fill all five fields with a to e, the loop ends and "f"
            // is dropped.
            f.field[index++] = command.mid(start, i - start);
            start = i + 1;
        }
    }
    if (index < 5)
        f.field[index] = command.mid(start);
    return f;
}

QString CommandFields::text() const
{
    // If every field is empty, last stays 0 and only field 0 is used; ["A","","C","",""] gives
    // "A}}C".
    qsizetype last = 0;
    for (qsizetype i = 0; i < qsizetype(field.size()); ++i)
        if (!field[size_t(i)].isEmpty())
            last = i;
    QString joined = field[0];
    for (qsizetype i = 1; i <= last; ++i)
        joined += u'}' + field[size_t(i)];
    return joined;
}
