#pragma once
// Starts the program: creates the application object and runs its event loop.
int runApplication(int argc, char** argv);
