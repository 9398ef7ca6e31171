/*
 * Builds zip data in memory for tests of code that reads archives. Each call that adds an entry
 * appends a header, name, extra field and data to one growing buffer and returns the writer, so
 * calls can be chained. bytes() works on a copy of that buffer, so more entries can be added after
 * it.
 */
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace support::assets {

// Writes the local file headers of a zip archive, entries stored or deflated, then a central
// directory end record so that the result reads like a real archive.
class ZipWriter {
public:
    ZipWriter& stored(const std::string& name, const std::vector<uint8_t>& data) { return entry(name, data, 0, data); }
    ZipWriter& stored(const std::string& name, const std::string& text) { return stored(name, bytesOf(text)); }
    ZipWriter& deflated(const std::string& name, const std::vector<uint8_t>& data)
    {
        return entry(name, data, 8, deflate(data));
    }
    ZipWriter& deflated(const std::string& name, const std::string& text) { return deflated(name, bytesOf(text)); }
    // A zip marks a folder by a slash at the end of its name; none is added here, so the caller
    // includes it.
    ZipWriter& folder(const std::string& name) { return entry(name, {}, 0, {}); }

    std::vector<uint8_t> bytes() const
    {
        std::vector<uint8_t> out = _out;
        put(out, 0x06054B50, 4);  // end of central directory, never read
        // With the 4 signature bytes this makes 22, the size of an end record without a comment.
        out.resize(out.size() + 18, 0);
        return out;
    }

    static std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

    static std::vector<uint8_t> deflate(const std::vector<uint8_t>& data)
    {
        z_stream stream{};
        // Negative window bits give a raw deflate stream without zlib header or checksum, which is
        // the form a zip entry holds.
        deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
        // The bound needs the initialised stream, and a buffer this large lets one Z_FINISH call
        // compress everything.
        std::vector<uint8_t> out(deflateBound(&stream, data.size()));
        stream.next_in = const_cast<uint8_t*>(data.data());
        stream.avail_in = static_cast<uInt>(data.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        ::deflate(&stream, Z_FINISH);
        out.resize(stream.total_out);
        deflateEnd(&stream);
        return out;
    }

private:
    static void put(std::vector<uint8_t>& out, uint32_t value, int width)
    {
        // Lowest byte first, as zip requires: 0x04034B50 in 4 bytes becomes 50 4B 03 04.
        for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    ZipWriter& entry(const std::string& name, const std::vector<uint8_t>& plain, int method,
                     const std::vector<uint8_t>& data)
    {
        put(_out, 0x04034B50, 4);
        put(_out, 20, 2);
        put(_out, 0, 2);
        put(_out, static_cast<uint32_t>(method), 2);
        put(_out, 0, 4);  // time and date
        // The checksum covers the uncompressed bytes, even when the entry is deflated.
        put(_out, static_cast<uint32_t>(crc32(0, plain.data(), static_cast<uInt>(plain.size()))), 4);
        put(_out, static_cast<uint32_t>(data.size()), 4);
        put(_out, static_cast<uint32_t>(plain.size()), 4);
        put(_out, static_cast<uint32_t>(name.size()), 2);
        // Must equal the number of extra bytes inserted below, since a reader finds the data at 30
        // + name length + this value.
        put(_out, 3, 2);
        _out.insert(_out.end(), name.begin(), name.end());
        _out.insert(_out.end(), {'x', 'y', 'z'});  // an extra field to skip
        _out.insert(_out.end(), data.begin(), data.end());
        return *this;
    }

    std::vector<uint8_t> _out;
};

}  // namespace support::assets
