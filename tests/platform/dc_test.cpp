// Memory and surface DCs, bitmaps and the selection of objects.
#include <gtest/gtest.h>

#include "canvas.h"
#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/gdi/pixels.h"

namespace {

const COLORREF white = 0xFFFFFF;
const COLORREF red = RGB(255, 0, 0);

HFONT plainFont(LONG height) {
    LOGFONTW description{};
    description.lfHeight = height;
    description.lfWeight = FW_NORMAL;
    return CreateFontIndirectW(&description);
}

TEST(DeviceContext, newMemoryDcHoldsAStockBitmapThatSelectingReturns) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(surfaceOfDC(dc), nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 4, 3);
    HGDIOBJ stock = SelectObject(dc, bitmap);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(surfaceOfDC(dc), surfaceOfBitmap(bitmap));
    EXPECT_EQ(SelectObject(dc, stock), bitmap);
    EXPECT_EQ(surfaceOfDC(dc), nullptr);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(DeviceContext, selectObjectReturnsThePreviousObjectOfEachKind) {
    Canvas canvas(4, 4);
    struct Case {
        const char *kind;
        HGDIOBJ first;
        HGDIOBJ second;
    } cases[] = {
        {"brush", CreateSolidBrush(red), CreateSolidBrush(white)},
        {"pen", CreatePen(PS_SOLID, 1, red), CreatePen(PS_SOLID, 1, white)},
        {"font", plainFont(12), plainFont(20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        HGDIOBJ original = SelectObject(canvas.dc, c.first);
        EXPECT_NE(original, nullptr);
        EXPECT_EQ(SelectObject(canvas.dc, c.second), c.first);
        EXPECT_EQ(SelectObject(canvas.dc, original), c.second);
        EXPECT_TRUE(DeleteObject(c.first));
        EXPECT_TRUE(DeleteObject(c.second));
    }
}

TEST(DeviceContext, invalidSelectionsFailWithNull) {
    Canvas canvas(4, 4);
    HDC windowLike = createSurfaceDC(surfaceOfBitmap(canvas.bitmap));
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
    // Deleted last, so no object made after it can take over its address.
    HBRUSH deleted = CreateSolidBrush(red);
    DeleteObject(deleted);
    struct Case {
        const char *what;
        HDC dc;
        HGDIOBJ object;
    } cases[] = {
        {"no DC", nullptr, GetStockObject(DEFAULT_GUI_FONT)},
        {"no object", canvas.dc, nullptr},
        {"a DC as the object", canvas.dc, canvas.dc},
        {"a deleted object", canvas.dc, deleted},
        {"a bitmap into a window DC", windowLike, bitmap},
        {"a bitmap already selected elsewhere", windowLike, canvas.bitmap},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SelectObject(c.dc, c.object), nullptr);
    }
    destroySurfaceDC(windowLike);
    DeleteObject(bitmap);
}

TEST(DeviceContext, aBitmapIsSelectedIntoOneMemoryDcAtATime) {
    Canvas first(4, 4);
    HDC second = CreateCompatibleDC(first.dc);
    EXPECT_EQ(SelectObject(second, first.bitmap), nullptr);
    HGDIOBJ stock = SelectObject(first.dc, first.previousBitmap);
    EXPECT_EQ(stock, first.bitmap);
    HGDIOBJ secondStock = SelectObject(second, first.bitmap);
    EXPECT_NE(secondStock, nullptr);
    SelectObject(second, secondStock);
    SelectObject(first.dc, first.bitmap);
    DeleteDC(second);
}

TEST(DeviceContext, objectsDeletedWhileSelectedStayUsableUntilSelectedOut) {
    Canvas canvas(40, 20);
    HFONT font = plainFont(12);
    HBRUSH brush = CreateSolidBrush(red);
    HGDIOBJ oldFont = SelectObject(canvas.dc, font);
    HGDIOBJ oldBrush = SelectObject(canvas.dc, brush);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(canvas.bitmap));
    EXPECT_EQ(GetObjectW(font, sizeof(LOGFONTW), nullptr), 0);

    RECT box{0, 0, 40, 20};
    EXPECT_GT(DrawTextW(canvas.dc, L"A1", -1, &box, DT_SINGLELINE), 0);
    EXPECT_NE(canvas.inkBox(white).right, 0);
    EXPECT_EQ(SelectObject(canvas.dc, oldFont), font);
    EXPECT_EQ(SelectObject(canvas.dc, oldBrush), brush);
    // The bitmap goes with its DC; the canvas must not delete it again.
    canvas.bitmap = nullptr;
}

TEST(DeviceContext, deleteObjectAcceptsOnlyLiveGdiObjects) {
    HFONT stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_TRUE(DeleteObject(stock));
    LOGFONTW description{};
    EXPECT_EQ(GetObjectW(stock, sizeof description, &description), static_cast<int>(sizeof description));

    HBRUSH brush = CreateSolidBrush(red);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(nullptr));

    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_FALSE(DeleteObject(dc));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
}

TEST(DeviceContext, stateSettersReturnThePreviousValues) {
    Canvas canvas(2, 2);
    EXPECT_EQ(SetBkColor(canvas.dc, red), white);
    EXPECT_EQ(SetBkColor(canvas.dc, 0x202020), red);
    EXPECT_EQ(SetTextColor(canvas.dc, red), 0u);
    EXPECT_EQ(SetTextColor(canvas.dc, 0), red);
    EXPECT_EQ(SetBkMode(canvas.dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(canvas.dc, OPAQUE), TRANSPARENT);
    EXPECT_EQ(SetBkMode(canvas.dc, 7), 0);
    EXPECT_EQ(SetBkColor(nullptr, red), CLR_INVALID);
    EXPECT_EQ(SetTextColor(nullptr, red), CLR_INVALID);
    EXPECT_EQ(SetBkMode(nullptr, OPAQUE), 0);
}

TEST(DeviceContext, compatibleBitmapSizes) {
    struct Case {
        int width, height;
        bool made;
        int deviceWidth, deviceHeight;
    } cases[] = {
        {5, 3, true, 5, 3},
        {0, 7, true, 1, 1},
        {4, 0, true, 1, 1},
        {-1, 4, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        HBITMAP bitmap = CreateCompatibleBitmap(nullptr, c.width, c.height);
        ASSERT_EQ(bitmap != nullptr, c.made);
        if (!bitmap)
            continue;
        cairo_surface_t *surface = surfaceOfBitmap(bitmap);
        EXPECT_EQ(cairo_image_surface_get_format(surface), CAIRO_FORMAT_RGB24);
        EXPECT_EQ(cairo_image_surface_get_width(surface), c.deviceWidth);
        EXPECT_EQ(cairo_image_surface_get_height(surface), c.deviceHeight);
        DeleteObject(bitmap);
    }
}

TEST(DeviceContext, compatibleBitmapCarriesTheDeviceScaleAndKeepsLogicalCoordinates) {
    cairo_surface_t *window = scaledSurface(10, 10, 2);
    HDC windowDc = createSurfaceDC(window);
    Canvas canvas(10, 10, white, windowDc);
    cairo_surface_t *surface = surfaceOfBitmap(canvas.bitmap);
    double scaleX = 0, scaleY = 0;
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    EXPECT_EQ(scaleX, 2);
    EXPECT_EQ(cairo_image_surface_get_width(surface), 20);

    // A second generation made from the memory DC keeps the scale too.
    HBITMAP second = CreateCompatibleBitmap(canvas.dc, 3, 3);
    cairo_surface_get_device_scale(surfaceOfBitmap(second), &scaleX, &scaleY);
    EXPECT_EQ(scaleX, 2);
    DeleteObject(second);

    HBRUSH brush = CreateSolidBrush(red);
    RECT box{1, 1, 3, 3};
    FillRect(canvas.dc, &box, brush);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(devicePixel(surface, x, 3), x >= 2 && x < 6 ? red : white) << x;
    DeleteObject(brush);
    destroySurfaceDC(windowDc);
    cairo_surface_destroy(window);
}

TEST(DeviceContext, surfaceDcDrawsIntoWhateverItIsPointedAt) {
    cairo_surface_t *first = scaledSurface(4, 4, 1);
    cairo_surface_t *second = scaledSurface(4, 4, 1);
    HDC dc = createSurfaceDC(first);
    EXPECT_EQ(surfaceOfDC(dc), first);
    EXPECT_FALSE(DeleteDC(dc));
    SetBkColor(dc, red);
    RECT box{0, 0, 1, 1};
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
    retargetSurfaceDC(dc, second);
    box = {1, 1, 2, 2};
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
    EXPECT_EQ(devicePixel(first, 0, 0), red);
    EXPECT_EQ(devicePixel(first, 1, 1), 0u);
    EXPECT_EQ(devicePixel(second, 0, 0), 0u);
    EXPECT_EQ(devicePixel(second, 1, 1), red);
    destroySurfaceDC(dc);
    EXPECT_EQ(surfaceOfDC(dc), nullptr);
    cairo_surface_destroy(first);
    cairo_surface_destroy(second);
}

TEST(DeviceContext, bitmapFromASurfaceShowsThatSurface) {
    cairo_surface_t *image = scaledSurface(3, 2, 1);
    cairo_t *cairo = cairo_create(image);
    cairo_set_source_rgb(cairo, 0, 0, 1);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    HBITMAP bitmap = createBitmapFromSurface(image);
    cairo_surface_destroy(image);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(readBitmapPixel(bitmap, 2, 1), RGB(0, 0, 255));
    EXPECT_EQ(readBitmapPixel(bitmap, 3, 1), CLR_INVALID);
    EXPECT_EQ(createBitmapFromSurface(nullptr), nullptr);
    DeleteObject(bitmap);
}

}  // namespace
