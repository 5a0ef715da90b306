/*
 * Hands the command line to RunTessary and returns its result as the exit code.
 */
#include "host/app/Tessary.h"

int main(int argc, char** argv)
{
    return RunTessary(argc, argv);
}
