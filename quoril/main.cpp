/*
 * Passes the command line to RunService and returns its result.
 */
#include "quoril/service_host.h"

int main(int argc, char** argv)
{
    return quoril::RunService(argc, argv);
}
