// Replays a fuzz target's seed corpus without libFuzzer, so the normal build
// and test run check every seed in seconds:
//
//     fuzz_xxx SEED-FOLDER-OR-FILE...
//
// Exits 1 when a folder holds no file or a file cannot be read; a fault in the
// target aborts.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

static bool runFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A copy of exactly the file's size, so reading past the end is caught.
    std::uint8_t *copy = new std::uint8_t[bytes.size() ? bytes.size() : 1];
    std::copy(bytes.begin(), bytes.end(), copy);
    LLVMFuzzerTestOneInput(copy, std::size_t(bytes.size()));
    delete[] copy;
    return true;
}

int main(int argc, char **argv)
{
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        QStringList paths;
        if (QFileInfo(arg).isDir()) {
            const QDir dir(arg);
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
                paths << dir.filePath(name);
            if (paths.isEmpty()) {
                std::fprintf(stderr, "no seed files in %s\n", argv[i]);
                return 1;
            }
        } else {
            paths << arg;
        }
        for (const QString &path : paths) {
            if (!runFile(path))
                return 1;
            ++files;
        }
    }
    std::printf("%d inputs ran\n", files);
    return files > 0 ? 0 : 1;
}
