#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/UrlLoaderEvents.h"
#include "platform/net/UrlRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// Fetches a local file or an http(s) URL as text or bytes. Outcomes arrive from NetPump::pollAll,
// always on a later pass than the load() that asked, and each load ends exactly once:
// "httpStatus" first for http(s), then "complete" (a 2xx answer, or a file read), or "ioError" (no
// answer, a status outside 2xx, a broken or cut reply, the request's time-out, a missing file, or
// anything but a regular file of at most base::LocalFile::MAX_DATA_BYTES in a file's place) or
// "securityError" (a scheme other than file, http and https, or a server whose TLS certificate
// does not verify). The status is that of the last complete header block, 1xx ones aside: 0 when the
// headers never ended. The query of a local path is cut before the disk is read.
// Local files are read here, whole, on the pass that delivers them; they never block (a FIFO in a
// file's place is refused, not waited on). A listener may close, reload or destroy the loader.
class UrlLoader : public events::EventDispatcher {
public:
    enum class DataFormat { TEXT, BINARY };

    static inline const std::string COMPLETE = "complete";
    static inline const std::string IO_ERROR = "ioError";
    static inline const std::string SECURITY_ERROR = "securityError";
    static inline const std::string HTTP_STATUS = "httpStatus";
    static inline const std::string PROGRESS = "progress";

    explicit UrlLoader(DataFormat format = DataFormat::TEXT);
    ~UrlLoader() override;

    DataFormat dataFormat() const { return _format; }
    const std::string& text() const { return _text; }             // after "complete", TEXT format
    const std::vector<uint8_t>& bytes() const { return _bytes; }  // after "complete", BINARY format
    // The content moved out, for a holder that keeps it: the loader is left without a copy.
    std::string takeText() { return std::exchange(_text, {}); }
    std::vector<uint8_t> takeBytes() { return std::exchange(_bytes, {}); }
    int64_t bytesLoaded() const { return _bytesLoaded; }
    int64_t bytesTotal() const { return _bytesTotal; }
    int status() const { return _status; }
    bool loading() const { return _easy != nullptr || _reading; }

    void setDataFormat(DataFormat format) { _format = format; }

    void load(const UrlRequest& request);  // a load in flight is closed first
    void close();                          // cancels the load in flight; nothing is sent for it

    // The http(s) loads started in this process, whatever their outcome: what went to the network.
    static uint64_t networkLoadCount();

private:
    friend class NetPump;
    static void pumpTransfers(int waitMs);
    static bool transfersRunning();
    static size_t onWrite(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static void endOverdueTransfers();

    void start(const std::string& curlUrl, const UrlRequest& request);
    void readLater(const std::string& path);
    template <class Bytes>
    void deliverFile(const std::string& path, Bytes& into);
    void failLater(const std::string& type, const std::string& text);
    void reportProgress();
    void finish(int code);
    void timeOut();
    void reportStatus(int status);
    void release();

    DataFormat _format;
    uint64_t _id;
    uint64_t _generation = 0;  // posted outcomes of an older load are dropped
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    void* _easy = nullptr;
    bool _reading = false;  // a local file is read on the next pass
    void* _headerList = nullptr;
    bool _keepReply = true;
    int64_t _deadline = 0;  // on NetPump's clock; 0: none
    int64_t _timeoutMs = 0;
    int _headerStatus = 0;  // of the last complete header block
    std::string _url;
    std::vector<uint8_t> _received;
    int64_t _reported = 0;
    std::string _text;
    std::vector<uint8_t> _bytes;
    int64_t _bytesLoaded = 0;
    int64_t _bytesTotal = 0;
    int _status = 0;
};

}  // namespace platform::net
