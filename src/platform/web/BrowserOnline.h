#pragma once
// Whether the browser believes it is online (navigator.onLine).
namespace zorbel::web {
bool BrowserIsOnline();
}  // namespace zorbel::web
