// The program's resources as the Linux layer finds them: the string table
// and the embedded images, looked up by their resource ids.
#pragma once

#include <glib.h>

// The text of a string id, or null when the table has no such string. The
// text is static and stays valid for the whole run.
const wchar_t *findResourceString(unsigned id);

enum class ImageKind { Bitmap, Icon };

// The file behind a bitmap id (a BMP) or an icon group id (an ICO), or null
// when there is none. The caller releases it with g_bytes_unref.
GBytes *findResourceImage(ImageKind kind, unsigned id);

// Any embedded file by its path in the bundle ("icons/swatchery-48.png"), or
// null. The caller releases it with g_bytes_unref.
GBytes *findEmbeddedFile(const char *path);
