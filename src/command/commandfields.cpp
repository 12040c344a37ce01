#include "command/commandfields.h"

CommandFields CommandFields::split(const QString &command)
{
    CommandFields f;
    int index = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < command.size() && index < 5; ++i) {
        if (command.at(i) == u'}') {
            f.field[index++] = command.mid(start, i - start);
            start = i + 1;
        }
    }
    if (index < 5)
        f.field[index] = command.mid(start);
    return f;
}
