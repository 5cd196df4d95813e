// The fixed position of every step of inlconv that can end in the run-time error stop.
// They grow in the order in which the steps stand in the program.
#pragma once

namespace inlconv::position {

// Settling the file names.
inline constexpr int kFirstTail = 100;    // nameIn = commandTail()
inline constexpr int kInputEntry = 110;   // nameIn = promptLine(input prompt)
inline constexpr int kSecondTail = 120;   // commandTail() again
inline constexpr int kOutputEntry = 130;  // nameOut = promptLine(output prompt)
inline constexpr int kInputType = 140;    // nameIn + ".COM"
inline constexpr int kDerivedStem = 150;  // first p characters of nameIn
inline constexpr int kDerivedType = 160;  // ... + "INC"
inline constexpr int kOutputType = 170;   // nameOut + ".INC"

// Writing the include file.
inline constexpr int kOpenInput = 200;       // openInputFile(nameIn)
inline constexpr int kInputLength = 210;     // inputLength()
inline constexpr int kStoreByteCount = 212;  // end of: byteCount = inputLength()
inline constexpr int kCreateInclude = 220;   // createIncludeFile(nameOut)
inline constexpr int kLoopRead = 230;        // byteValue = readInputByte(byteIndex)
inline constexpr int kLoopEmptyItem = 240;   // writeItem("")
inline constexpr int kLoopLineEnd = 250;     // writeLineEnd()
inline constexpr int kLoopInline = 260;      // writeItem("$INLINE ")
inline constexpr int kLoopPrefix = 270;      // writeItem("&H")
inline constexpr int kLoopHexText = 280;     // hexText(byteValue)
inline constexpr int kLoopHexItem = 290;     // writeItem(hexText(byteValue))
inline constexpr int kLoopComma = 300;       // writeItem(",")
inline constexpr int kLastRead = 310;        // byteValue = readInputByte(byteCount)
inline constexpr int kLastLineEnd = 320;     // writeLineEnd()
inline constexpr int kLastInline = 330;      // writeItem("$INLINE ")
inline constexpr int kLastPrefix = 340;      // writeItem("&H")
inline constexpr int kLastHexText = 350;     // hexText(byteValue)
inline constexpr int kLastHexItem = 360;     // writeItem(hexText(byteValue))
inline constexpr int kFinalLineEnd = 370;    // writeLineEnd()
inline constexpr int kCloseFiles = 380;      // closeFiles()

}  // namespace inlconv::position
