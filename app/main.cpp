/*
 * Passes the command line on; the launcher's result becomes the exit status.
 */
#include "game/launch/Launcher.h"

int main(int argc, char** argv) {
    return game::LaunchFromArgs(argc, argv);
}
