// Resource identifiers, shared by the code, the Windows resource script and the
// Linux resource tables.
#pragma once

#define IDS_APP_TITLE 103
#define IDD_ABOUTBOX 103
#define IDI_SWATCHERY 107
// The window class name in the string table, and the accelerator table and
// the (unattached) menu, all under one id.
#define IDC_HUEMILL 109
#define IDB_BANNER 129
#define IDB_TEXTURE 130
// The banner and the texture drawn at twice their size, for display scales above 100 %.
#define IDB_BANNER_2X 131
#define IDB_TEXTURE_2X 132
// The About box's controls: its two link lines and its banner (swatchery.rc
// spells them as numbers).
#define IDC_PUBLISHER_LINK 1000
#define IDC_AUTHOR_LINK 1001
#define IDC_BANNER 1002
