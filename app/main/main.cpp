/*
 * Hands the command line to runKuvaro and exits with its result.
 */
#include "app/startup/StartUp.h"

int main(int argc, char** argv) {
    return kuvaro::runKuvaro(argc, argv);
}
