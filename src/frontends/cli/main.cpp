// veltarin-calc: the eight calculations of the windows from the command line.

#include "bridge/LocaleSeparator.h"
#include "frontends/cli/Cli.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace {
#ifdef _WIN32
// Windows hands main() its arguments in the ANSI code page, which cannot hold
// every text ("медь" on a Western system): the wide command line holds them
// whole. The texts written are UTF-8, which a console shows as such.
QStringList ProgramArguments(int, char *[])
{
    SetConsoleOutputCP(CP_UTF8);
    int count = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 1; i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    LocalFree(words);
    return arguments;
}
#else
QStringList ProgramArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);  // an invalid byte becomes U+FFFD, never a digit
    return arguments;
}
#endif
}  // namespace

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    const QStringList arguments = ProgramArguments(argc, argv);
    // The separator the windows would read, from the same locale.
    return cli::Run(arguments, std::cin, std::cout, std::cerr, DecimalSeparatorOf(QLocale::system()));
}
