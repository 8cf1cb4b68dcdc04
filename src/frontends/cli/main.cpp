// veltarin-calc: the eight calculations of the windows from the command line.

#include "bridge/LocaleSeparator.h"
#include "frontends/cli/Cli.h"

#include <iostream>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);  // an invalid byte becomes U+FFFD, never a digit
    // The separator the windows would read, from the same locale.
    return cli::Run(arguments, std::cin, std::cout, std::cerr, DecimalSeparatorOf(QLocale::system()));
}
