// Home page templates ("*.wiz"): the description and the placeholder substitution.
#include "wizards/homepagegenerator.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString templateText = fuzzinput::documentText(data, size);
    homepagegenerator::readDescription(templateText);
    // The options are fixed: a title, a heading, a two-line text with CR LF, the first link, an
    // email and the updated flag. Only the template comes from the input.
    HomePageOptions options;
    options.title = QStringLiteral("My page");
    options.heading = QStringLiteral("Welcome");
    options.text = QStringLiteral("one\r\ntwo");
    options.links[0] = {QStringLiteral("Home"), QStringLiteral("index.htm")};
    options.email = QStringLiteral("me@example.org");
    options.updated = true;
    homepagegenerator::generateHomePage(templateText, options, QStringLiteral("1/3/97"));
    // Pieces that hold placeholders themselves.
    std::array<QString, 12> pieces;
    // Each of the 12 pieces is one placeholder's own text followed by the template's first 8
    // characters. Substitution is thereby fed replacements that hold placeholders again.
    for (int i = 0; i < 12; ++i)
        pieces[size_t(i)] = homepagegenerator::placeholderText(homepagegenerator::Placeholder(i)) + templateText.left(8);
    homepagegenerator::substitute(templateText, pieces);
    return 0;
}
