#pragma once
// The writing system of the game's texts, set with the language. A font that comes as
// regional faces of one design (the CJK collections) draws many characters differently in
// simplified and in traditional Chinese, so the text renderer picks its face by it.
namespace zorbel {

enum class WritingSystem { Default, SimplifiedChinese, TraditionalChinese };

const char* WritingSystemName(WritingSystem writing);

}  // namespace zorbel

namespace zorbel::Platform {

void SetWritingSystem(WritingSystem writing);
WritingSystem CurrentWritingSystem();

}  // namespace zorbel::Platform
