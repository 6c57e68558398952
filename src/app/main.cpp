// tarvo: the interpreter's program.
#include "app/program.h"

int main(int argc, char** argv) { return tarvo::run_program(argc, argv, tarvo::top_level_forms::evaluated); }
