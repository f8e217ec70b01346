#pragma once
// The script the game's texts are written in, set with the language. A font that comes as
// regional faces of one design (the CJK collections) draws many characters differently in
// simplified and in traditional Chinese, so the text renderer picks its face by it.
namespace zorbel {

enum class TextScript { Default, SimplifiedChinese, TraditionalChinese };

const char* TextScriptName(TextScript script);

}  // namespace zorbel

namespace zorbel::Platform {

void SetTextScript(TextScript script);
TextScript CurrentTextScript();

}  // namespace zorbel::Platform
