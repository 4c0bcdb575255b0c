// Boxes for every element at a given client size.
#pragma once

#include "platform/win32.h"

struct MainWindow;

void layoutScreen(MainWindow &window);
