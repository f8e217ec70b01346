// The entry point of the HTTP module (libzorbel_http.so): the one symbol the program
// looks up when it loads the module.
#include "platform/http/HttpModule.h"

#include "platform/http/CurlHttpClient.h"

extern "C" __attribute__((visibility("default"))) zorbel::WaitableHttpClient*
ZORBEL_HTTP_MODULE_ENTRY(const zorbel::HttpSettings* settings, const zorbel::HttpPost* post) {
    return new zorbel::CurlHttpClient(*settings, *post);
}
