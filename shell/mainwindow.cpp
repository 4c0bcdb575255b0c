#include "shell/mainwindow.h"

#include "screen/element.h"

MainWindow mainWindow;
