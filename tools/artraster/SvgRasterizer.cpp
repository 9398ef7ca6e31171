/*
 * Renders an SVG through librsvg onto a cairo surface and returns the result as PNG bytes in
 * memory. rasterize opens the source once, reads its size, and calls draw for each frame element,
 * or once for the whole document when there is no frame 0. The unique_ptr aliases carry the C
 * libraries' release functions, so handles, surfaces and contexts are freed when an error is
 * thrown as well.
 */
#include "SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tools::artraster {

namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct DesignSize {
    double width;
    double height;
};

Handle open(const std::string& path)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        // The text is copied first, because the message belongs to the GError freed next.
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot read " + path + ": " + message);
    }
    return Handle(handle, g_object_unref);
}

// The width and height attributes, in design units (user units, "px").
DesignSize designSize(RsvgHandle* handle, const std::string& path)
{
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0)
        throw std::runtime_error(path + " needs a width and a height in design units");
    return {width, height};
}

cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length)
{
    // closure is the png vector draw passes in; cairo may deliver the file in several pieces, so
    // each one is appended.
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Renders the whole document (layer empty) or one element of it at the scaled size.
RasterImage draw(RsvgHandle* handle, const DesignSize& size, double scale, const std::string& name,
                 const std::string& layer, const std::string& path)
{
    RasterImage image;
    image.name = name;
    // For example, 33 units at scale 1.25 make 41.25, rounded to 41 pixels; the transform below
    // then scales by 41 / 33 instead of 1.25.
    image.width = static_cast<int>(std::lround(size.width * scale));
    image.height = static_cast<int>(std::lround(size.height * scale));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    // Each axis on its own, so a rounded side stretches the drawing instead of leaving a gap.
    cairo_scale(cr.get(), image.width / size.width, image.height / size.height);
    // In design units, since the context is already scaled to pixels.
    const RsvgRectangle viewport{0, 0, size.width, size.height};
    GError* error = nullptr;
    const bool drawn = layer.empty() ? rsvg_handle_render_document(handle, cr.get(), &viewport, &error)
                                     : rsvg_handle_render_layer(handle, cr.get(), layer.c_str(), &viewport, &error);
    if (!drawn) {
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot draw " + path + " " + layer + ": " + message);
    }
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png_stream(surface.get(), appendPng, &image.png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode " + name);
    return image;
}

std::string frameId(int index)
{
    char id[32];
    // Pads to at least two digits: 7 gives #frame_07 and 100 gives #frame_100. librsvg expects the
    // leading # on an element id.
    std::snprintf(id, sizeof id, "#frame_%02d", index);
    return id;
}

}  // namespace

std::vector<RasterImage> rasterize(const std::string& svgPath, const std::string& regionName, double scale)
{
    Handle handle = open(svgPath);
    const DesignSize size = designSize(handle.get(), svgPath);
    std::vector<RasterImage> images;
    // Counting stops at the first missing id, so frames after a gap are not drawn. substr(7) cuts
    // "#frame_", leaving "07" for the picture's name.
    for (int frame = 0; rsvg_handle_has_sub(handle.get(), frameId(frame).c_str()); ++frame)
        images.push_back(
            draw(handle.get(), size, scale, regionName + "_" + frameId(frame).substr(7), frameId(frame), svgPath));
    if (images.empty()) images.push_back(draw(handle.get(), size, scale, regionName, "", svgPath));
    return images;
}

}  // namespace tools::artraster
