// veltarin-calc: the eight calculations of the windows from the command line.

#include "core/DecimalSeparator.h"
#include "frontends/cli/Cli.h"
#include "widgets/CoreText.h"

#include <QLocale>
#include <iostream>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);  // an invalid byte becomes U+FFFD, never a digit
    // The rule the windows read their separator by, from the same locale.
    const char16_t separator = DecimalSeparatorFromSetting(Utf16(QLocale::system().decimalPoint()));
    return cli::Run(arguments, std::cin, std::cout, std::cerr, separator);
}
