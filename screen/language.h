// The two UI languages and the switch between them.
#pragma once

struct MainWindow;

// id is CMD_LANG_CHINESE or CMD_LANG_ENGLISH; anything else means English.
void applyLanguage(MainWindow &window, int id);
