// tarvo with each top-level form run as the analysed body of a function
// without parameters: the transcripts and the manual's examples run against
// it too, and must show the same screens.
#include "app/program.h"

int main(int argc, char** argv) { return tarvo::run_program(argc, argv, tarvo::top_level_forms::run_as_bodies); }
