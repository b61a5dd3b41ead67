#pragma once

#include <curl/curl.h>

// The functions of libcurl the fetcher calls, looked up in the system's libcurl.so.4 when the
// first page is fetched. Linking libcurl would load it, and the libraries it needs in turn (TLS,
// LDAP, SSH, IDN among them), at every start of the program, although most runs never analyse a
// name: that costs the main window milliseconds and megabytes before it shows.
struct CurlApi
{
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_setopt) multiSetopt = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_socket_action) multiSocketAction = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;

    // libcurl loaded and set up once for the process, which is never unloaded; null when it cannot
    // be loaded or lacks a function.
    [[nodiscard]] static const CurlApi *get();
};
