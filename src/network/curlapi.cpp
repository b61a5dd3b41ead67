/*
 * Loads the system's libcurl the first time get() is called, looks up every function the fetcher
 * calls into one static CurlApi, then runs libcurl's global setup. get() keeps the outcome,
 * pointer or null, for the rest of the process. A failed load, a missing function or a failed
 * setup all give null, and no later call tries again.
 */
#include "curlapi.h"

#include "networklog.h"

#include <QLibrary>

namespace {

// Stores the looked-up address cast to the member's own pointer type; a missing name is logged and
// reported as false.
template<typename Function> bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        qCDebug(lcNetwork) << "libcurl has no" << name;
    return function != nullptr;
}

CurlApi *load()
{
    // The soname, so that only the system's library folders are searched.
    QLibrary library(QStringLiteral("curl"), 4);
    if (!library.load()) {
        qCDebug(lcNetwork) << "libcurl could not be loaded:" << library.errorString();
        return nullptr;
    }
    static CurlApi api;
    // The && chain stops at the first missing name, so only that one is logged and the members
    // after it stay null; the partly filled struct is then never handed out.
    const bool whole = resolve(library, "curl_global_init", api.globalInit) &&
                       resolve(library, "curl_easy_init", api.easyInit) &&
                       resolve(library, "curl_easy_cleanup", api.easyCleanup) &&
                       resolve(library, "curl_easy_setopt", api.easySetopt) &&
                       resolve(library, "curl_easy_getinfo", api.easyGetinfo) &&
                       resolve(library, "curl_easy_strerror", api.easyStrerror) &&
                       resolve(library, "curl_multi_init", api.multiInit) &&
                       resolve(library, "curl_multi_cleanup", api.multiCleanup) &&
                       resolve(library, "curl_multi_setopt", api.multiSetopt) &&
                       resolve(library, "curl_multi_add_handle", api.multiAddHandle) &&
                       resolve(library, "curl_multi_remove_handle", api.multiRemoveHandle) &&
                       resolve(library, "curl_multi_socket_action", api.multiSocketAction) &&
                       resolve(library, "curl_multi_info_read", api.multiInfoRead) &&
                       resolve(library, "curl_slist_append", api.slistAppend) &&
                       resolve(library, "curl_slist_free_all", api.slistFreeAll);
    if (!whole)
        return nullptr;
    // Without it, libcurl would set itself up on the first handle, with no way to tell failure.
    if (const CURLcode result = api.globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
        qCDebug(lcNetwork) << "libcurl could not be set up:" << api.easyStrerror(result);
        return nullptr;
    }
    // The QLibrary object going out of scope does not unload the library, so these pointers stay
    // valid.
    return &api;
}

} // namespace

const CurlApi *CurlApi::get()
{
    // Once for the process, whichever thread asks first.
    static const CurlApi *const api = load();
    return api;
}
