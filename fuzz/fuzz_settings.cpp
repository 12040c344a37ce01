// The settings file "setupinfo.ini": whatever reads must write back and read
// again to the same settings.
#include "storage/settings.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzzinput::documentText(data, size);
    Settings settings = Settings::defaults(QStringLiteral("/program/"));
    if (settingsfile::read(text, settings)) {
        const QString written = settingsfile::write(settings);
        Settings again = Settings::defaults(QStringLiteral("/elsewhere/"));
        FUZZ_CHECK(settingsfile::read(written, again));
        FUZZ_CHECK(settingsfile::write(again) == written);
    }
    settingsfile::normaliseExtension(text);
    return 0;
}
