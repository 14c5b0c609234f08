#pragma once

int RunApplication(int argc, char* argv[]);
