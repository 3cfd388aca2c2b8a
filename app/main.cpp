/*
 * Hands the process's arguments to RunCommandLine and exits with its result.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) { return sirens::app::RunCommandLine(argc, argv); }
