// The main of the test programs that have none of their own. The process
// takes the locale of its environment, as the host application does (Qt's
// application object does the same in the programs that make one), so a
// run under pt_BR.UTF-8 sees the decimal comma in the C library too. A
// locale that ctest asks for (LC_ALL) and is not installed fails the run
// instead of passing unseen.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (!std::setlocale(LC_ALL, "") && std::getenv("LC_ALL")) {
        std::fprintf(stderr, "the locale of the environment is not installed (scripts/install-deps.sh makes it)\n");
        return 2;
    }
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
