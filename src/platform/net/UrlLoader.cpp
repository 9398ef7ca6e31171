/*
 * Loads a URL by one of two routes: local paths and file URLs are read whole in a posted call,
 * while http and https go through one libcurl multi handle shared by all loaders. load() resets
 * the loader and picks the route; pumpTransfers() then moves the transfers, ends overdue ones, and
 * reports progress and outcomes through the loader's events. Listeners may close, reload or
 * destroy a loader during an event, so code that runs later or goes on after an event checks a
 * shared alive flag and a generation number that close() raises.
 */
#include "platform/net/UrlLoader.h"

#include "platform/base/CallbackFence.h"
#include "platform/base/LocalFile.h"
#include "platform/base/Paths.h"
#include "platform/net/NetPump.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <unordered_map>

namespace platform::net {

namespace {

constexpr long CONNECT_TIMEOUT_MS = 10000;
constexpr long LOW_SPEED_BYTES = 1;     // below this many bytes a second ...
constexpr long LOW_SPEED_SECONDS = 30;  // ... for this long, a transfer is given up
constexpr long MAX_REDIRECTS = 5;
// A request with its own time-out keeps libcurl's limits only as backstops, this much later.
constexpr long BACKSTOP_MARGIN_MS = 5000;

// Loaders are found by id rather than by address. Ids only count up, so the id of a destroyed
// loader finds nothing, even if a new loader takes the same memory.
struct Transfers {
    CURLM* multi = nullptr;
    std::unordered_map<uint64_t, UrlLoader*> live;
    uint64_t nextId = 1;
    uint64_t networkLoads = 0;

    Transfers()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Transfers() { curl_multi_cleanup(multi); }
};

Transfers& transfers()
{
    static Transfers state;
    return state;
}

// "http" for "http://host/x"; "" for a path.
std::string schemeOf(const std::string& url)
{
    const auto colon = url.find("://");
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

const std::string CONTENT_TYPE = "Content-Type";

bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string withoutQuery(const std::string& url)
{
    return url.substr(0, url.find_first_of("?#"));
}

// A plain path has no fragment: a "#" is part of a file or folder name.
std::string pathWithoutQuery(const std::string& path)
{
    return path.substr(0, path.find('?'));
}

// A relative path is taken inside the data directory when the program has set one.
std::string localPathOf(const std::string& path)
{
    std::error_code ignored;
    const std::string& data = base::Paths::dataDirectory();
    // The two strings are joined as they stand: no slash is put between the data directory and the
    // path.
    const std::string located = path.empty() || path.front() == '/' ? path : data + path;
    return std::filesystem::absolute(located, ignored).lexically_normal().string();
}

std::string pathOfFileUrl(const std::string& fileUrl)
{
    std::string rest = fileUrl.substr(std::string("file://").size());
    rest = rest.substr(std::min(rest.find('/'), rest.size()));  // past an optional host
    int length = 0;
    char* decoded = curl_easy_unescape(nullptr, rest.c_str(), static_cast<int>(rest.size()), &length);
    // The length is passed because an unescaped "%00" would otherwise end the string early. If
    // unescaping fails, the raw text is used.
    std::string path = decoded ? std::string(decoded, static_cast<size_t>(length)) : rest;
    curl_free(decoded);
    return path;
}

}  // namespace

UrlLoader::UrlLoader(DataFormat format) : _format(format), _id(transfers().nextId++)
{
    transfers().live[_id] = this;
}

UrlLoader::~UrlLoader()
{
    // The handle is taken out of libcurl before the members go, since its callbacks write through
    // this pointer. Posted calls hold their own copy of the alive flag, so they can still read it
    // afterwards.
    release();
    *_alive = false;
    transfers().live.erase(_id);
}

uint64_t UrlLoader::networkLoadCount()
{
    return transfers().networkLoads;
}

void UrlLoader::load(const UrlRequest& request)
{
    // Closing first raises the generation, so a read or failure still queued for the previous load
    // is dropped instead of being reported for this one.
    close();
    _url = request.url;
    _received.clear();
    _reported = 0;
    _text.clear();
    _bytes.clear();
    _bytesLoaded = _bytesTotal = 0;
    _status = 0;
    _headerStatus = 0;
    _keepReply = request.keepReply;
    _timeoutMs = request.timeoutMs;
    _deadline = 0;

    const std::string scheme = schemeOf(request.url);
    if (scheme.empty() || scheme == "file") {
        readLater(scheme.empty() ? localPathOf(pathWithoutQuery(request.url))
                                 : pathOfFileUrl(withoutQuery(request.url)));
    } else if (scheme == "http" || scheme == "https") {
        // Counted before the transfer is set up, so a load whose handle cannot be made counts too.
        // File reads and refused schemes do not.
        ++transfers().networkLoads;
        start(request.url, request);
    } else
        failLater(SECURITY_ERROR, "Error: the scheme " + scheme + " is not allowed. URL: " + request.url);
}

void UrlLoader::start(const std::string& curlUrl, const UrlRequest& request)
{
    CURL* easy = curl_easy_init();
    if (!easy) {
        failLater(IO_ERROR, "Error: no transfer could be made. URL: " + request.url);
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, curlUrl.c_str());
    // The id travels in the pointer-sized private field and is read back when libcurl reports the
    // transfer done.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<uintptr_t>(_id)));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // With a time-out of 60000 ms the backstop is 65000: connecting may take 65000 ms and a stall
    // 65 s. With 10000 it is 15000, so connecting gets 15000 ms while the stall limit stays at 30
    // s. Without a time-out both constants apply.
    const long backstopMs = request.timeoutMs > 0 ? static_cast<long>(request.timeoutMs) + BACKSTOP_MARGIN_MS : 0;
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::max(CONNECT_TIMEOUT_MS, backstopMs));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, LOW_SPEED_BYTES);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(LOW_SPEED_SECONDS, backstopMs / 1000));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its time-outs, which would act on the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &UrlLoader::onWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &UrlLoader::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    std::string method = request.method;
    std::transform(method.begin(), method.end(), method.begin(), ::toupper);
    // A body makes the request a POST in libcurl, so a GET with data is sent as POST. Other
    // methods, such as PUT, keep the body and have their verb put in below.
    if (method == "POST" || !request.data.empty()) {
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes at once;
        // without it the body would be cut at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.data.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.data.c_str());
    }
    if (method != "GET" && method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_slist* list = nullptr;
    // A content type given on its own wins: a header of the same name, in any letter case, is then
    // skipped so that it is not sent twice.
    if (!request.contentType.empty()) list = curl_slist_append(list, ("Content-Type: " + request.contentType).c_str());
    for (const auto& [name, value] : request.headers)
        if (request.contentType.empty() || !sameName(name, CONTENT_TYPE))
            list = curl_slist_append(list, (name + ": " + value).c_str());
    // No "Expect: 100-continue": a server that ignores it would hold every larger post a second.
    list = curl_slist_append(list, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    // libcurl does not copy the list, so it must outlive the handle; release() frees it.
    _headerList = list;
    if (request.freshConnection) {
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    // The deadline runs on the pump's clock from this moment, so it covers connecting, redirects
    // and the body together. Zero means none.
    if (request.timeoutMs > 0) _deadline = NetPump::now() + request.timeoutMs;
    _easy = easy;
    curl_multi_add_handle(transfers().multi, easy);
}

void UrlLoader::readLater(const std::string& path)
{
    _reading = true;
    // The alive flag is tested first: if the loader is gone, reading its generation would touch
    // freed memory.
    NetPump::post([this, alive = _alive, generation = _generation, path] {
        if (!*alive || _generation != generation) return;
        _reading = false;
        if (_format == DataFormat::TEXT)
            deliverFile(path, _text);
        else
            deliverFile(path, _bytes);
    });
}

// Fills _text or _bytes directly and reports the file in one step: a single progress event with
// loaded equal to total, then completion. An empty file completes without a progress event.
template <class Bytes>
void UrlLoader::deliverFile(const std::string& path, Bytes& into)
{
    const auto read = base::LocalFile::read(path, base::LocalFile::MAX_DATA_BYTES, into);
    if (read.outcome != base::LocalFile::Outcome::Ok) {
        dispatchEventWith(IO_ERROR, false, ErrorData{"Error: " + read.problem + ". URL: " + _url});
        return;
    }
    _bytesLoaded = _bytesTotal = static_cast<int64_t>(into.size());
    if (_bytesLoaded > 0) {
        // Copied to locals because the progress listener may destroy this loader, after which no
        // member can be read.
        const auto alive = _alive;
        const uint64_t generation = _generation;
        dispatchEventWith(PROGRESS, false, ProgressData{_bytesLoaded, _bytesTotal});
        if (!*alive || _generation != generation) return;
    }
    dispatchEventWith(COMPLETE);
}

void UrlLoader::failLater(const std::string& type, const std::string& text)
{
    NetPump::post([this, alive = _alive, generation = _generation, type, text] {
        if (!*alive || _generation != generation) return;
        dispatchEventWith(type, false, ErrorData{text});
    });
}

// Cancels silently: no event is sent, and raising the generation voids queued calls and outcomes
// already collected. Text or bytes from a finished load stay until the next load().
void UrlLoader::close()
{
    ++_generation;
    _reading = false;
    release();
}

void UrlLoader::release()
{
    // The handle leaves the multi handle before it is cleaned up, and the header list is freed
    // last because the handle points to it. Calling this again does nothing, as both pointers are
    // cleared.
    if (_easy) {
        curl_multi_remove_handle(transfers().multi, _easy);
        curl_easy_cleanup(_easy);
        _easy = nullptr;
    }
    curl_slist_free_all(static_cast<curl_slist*>(_headerList));
    _headerList = nullptr;
}

size_t UrlLoader::onWrite(char* data, size_t size, size_t count, void* self)
{
    auto* loader = static_cast<UrlLoader*>(self);
    // An unwanted reply is still counted as taken, since returning less than was given makes
    // libcurl abort the transfer. As nothing is stored, such a load sends no progress events.
    if (loader->_keepReply) loader->_received.insert(loader->_received.end(), data, data + size * count);
    return size * count;
}

// A status counts once its header block has ended: a reply cut inside its headers keeps 0.
size_t UrlLoader::onHeader(char* data, size_t size, size_t count, void* self)
{
    auto* loader = static_cast<UrlLoader*>(self);
    const std::string_view line(data, size * count);
    // Each reply in a redirect chain opens with its own status line. For a 302 followed by a 200
    // the status goes 0, 302, 0, 200, so a cut in the second header block leaves 0.
    if (line.rfind("HTTP/", 0) == 0)
        loader->_headerStatus = 0;
    else if (line == "\r\n" || line == "\n") {
        long status = 0;
        curl_easy_getinfo(loader->_easy, CURLINFO_RESPONSE_CODE, &status);
        // Interim replies such as 100 also end with a blank line, but they are not the answer.
        if (status >= 200) loader->_headerStatus = static_cast<int>(status);
    }
    return size * count;
}

bool UrlLoader::transfersRunning()
{
    // A pending file read does not count here, as it has no handle; it sits among the pump's
    // posted calls instead.
    return std::any_of(transfers().live.begin(), transfers().live.end(),
                       [](const auto& entry) { return entry.second->_easy != nullptr; });
}

void UrlLoader::pumpTransfers(int waitMs)
{
    auto& state = transfers();
    // Waiting without a transfer would only idle away the whole time, so the poll is skipped then.
    if (waitMs > 0 && transfersRunning()) curl_multi_poll(state.multi, nullptr, 0, waitMs, nullptr);
    int running = 0;
    curl_multi_perform(state.multi, &running);
    endOverdueTransfers();

    // Collect first: listeners may close, start or destroy any loader.
    std::vector<uint64_t> moved;
    // Only loaders whose received size differs from the last one reported are noted, so several
    // chunks in one pass make one progress event.
    for (const auto& [id, loader] : state.live)
        if (loader->_easy && static_cast<int64_t>(loader->_received.size()) != loader->_reported) moved.push_back(id);
    // An outcome belongs to the load that was running when it was collected: a listener may
    // reload a loader before its turn, and the new transfer may reuse the old handle's address.
    struct Done {
        uint64_t id;
        uint64_t generation;
        void* easy;
        CURLcode result;
    };
    std::vector<Done> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(state.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* id = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &id);
        const auto loaderId = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(id));
        if (auto found = state.live.find(loaderId); found != state.live.end())
            done.push_back({loaderId, found->second->_generation, msg->easy_handle, msg->data.result});
    }

    // Looked up afresh before each delivery, because an earlier listener may have destroyed the
    // loader.
    auto find = [&state](uint64_t id) -> UrlLoader* {
        auto found = state.live.find(id);
        return found == state.live.end() ? nullptr : found->second;
    };
    // Each delivery is fenced, so a throwing listener does not lose the outcomes after it.
    for (uint64_t id : moved)
        if (auto* loader = find(id); loader && loader->_easy)
            base::CallbackFence::run([loader] { loader->reportProgress(); });
    for (const auto& outcome : done)
        if (auto* loader = find(outcome.id);
            loader && loader->_easy == outcome.easy && loader->_generation == outcome.generation)
            base::CallbackFence::run([loader, &outcome] { loader->finish(outcome.result); });
}

// Those past their time-out are taken out of libcurl first, so whatever arrived for them meanwhile
// is dropped and the time-out is their one outcome.
void UrlLoader::endOverdueTransfers()
{
    auto& state = transfers();
    const int64_t now = NetPump::now();
    std::vector<uint64_t> overdue;
    for (const auto& [id, loader] : state.live)
        if (loader->_easy && loader->_deadline > 0 && now >= loader->_deadline) {
            // Releasing leaves the map as it is, so it can be done while walking it. The events
            // wait for the second loop, since a listener may create or destroy loaders and so
            // change the map.
            loader->release();
            overdue.push_back(id);
        }
    for (uint64_t id : overdue)
        if (auto found = state.live.find(id); found != state.live.end())
            base::CallbackFence::run([loader = found->second] { loader->timeOut(); });
}

void UrlLoader::timeOut()
{
    const auto alive = _alive;
    const uint64_t generation = _generation;
    _received = {};
    // A server that sent its full headers but stalled in the body still has its status reported
    // before the error.
    reportStatus(_headerStatus);
    if (!*alive || _generation != generation) return;
    dispatchEventWith(IO_ERROR, false,
                      ErrorData{"Error: no answer within " + std::to_string(_timeoutMs) + " ms. URL: " + _url});
}

void UrlLoader::reportStatus(int status)
{
    _status = status;
    dispatchEventWith(HTTP_STATUS, false, HttpStatusData{_status});
}

void UrlLoader::reportProgress()
{
    curl_off_t total = -1;
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    _bytesLoaded = _reported = static_cast<int64_t>(_received.size());
    // The total is -1 when the server gives no length, and can be below the received size when the
    // body was compressed. With -1 and 1500 bytes received the total is 1500.
    _bytesTotal = std::max<int64_t>(total, _bytesLoaded);
    dispatchEventWith(PROGRESS, false, ProgressData{_bytesLoaded, _bytesTotal});
}

void UrlLoader::finish(int code)
{
    // The handle goes first, so a listener that calls load() starts from a released loader and
    // this transfer no longer counts as running.
    release();

    const auto alive = _alive;
    const uint64_t generation = _generation;
    auto stillOurs = [&] { return *alive && _generation == generation; };
    reportStatus(_headerStatus);
    if (!stillOurs()) return;
    const auto result = static_cast<CURLcode>(code);
    // A finished transfer is not enough: libcurl also returns CURLE_OK for a 404, which falls
    // through to the I/O error below.
    if (result == CURLE_OK && _status >= 200 && _status < 300) {
        _bytesLoaded = static_cast<int64_t>(_received.size());
        // A total already reported is never lowered; a reply that made no progress event gets its
        // own size.
        _bytesTotal = std::max(_bytesTotal, _bytesLoaded);
        if (_format == DataFormat::TEXT)
            _text.assign(_received.begin(), _received.end());
        else
            _bytes = std::move(_received);
        _bytes.shrink_to_fit();  // the growth's slack would stay as long as the content is kept
        _received = {};
        dispatchEventWith(COMPLETE);
        return;
    }
    _received = {};
    // The scheme was checked at load(): only a redirect elsewhere is refused here; a reply that is
    // not HTTP at all is a broken answer.
    const bool redirected = _status / 100 == 3;
    if (result == CURLE_UNSUPPORTED_PROTOCOL && redirected) {
        dispatchEventWith(SECURITY_ERROR, false, ErrorData{"Error: the URL is not allowed. URL: " + _url});
        return;
    }
    if (result == CURLE_PEER_FAILED_VERIFICATION) {
        dispatchEventWith(SECURITY_ERROR, false,
                          ErrorData{"Error: the server's certificate does not verify. URL: " + _url});
        return;
    }
    // With redirects not followed, a 302 ends here too and reads "HTTP status 302". Transfer
    // failures use libcurl's own text instead.
    const std::string reason =
        result == CURLE_OK ? "HTTP status " + std::to_string(_status) : std::string(curl_easy_strerror(result));
    dispatchEventWith(IO_ERROR, false, ErrorData{"Error: " + reason + ". URL: " + _url});
}

}  // namespace platform::net
