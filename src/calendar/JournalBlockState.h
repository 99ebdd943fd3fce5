#pragma once

// Plain types only: this header is also compiled with AVX2 enabled, and no inline function of a
// library may be emitted there (the linker could keep that copy for processors without AVX2).
#include <cstdint>

// The SSE2 and AVX2 kernels exist on x86 only; every other processor takes the portable one.
#if defined(__x86_64__) || (defined(__i386__) && defined(__SSE2__))
#define QUILLO_X86_KERNELS 1
#else
#define QUILLO_X86_KERNELS 0
#endif

namespace quillo {

// The ways of computing a block's masks: byte by byte anywhere, and with the vector instructions
// of x86 where the build and the processor have them.
enum class JournalKernel { Scalar, Sse2, Avx2 };

// The masks of a block of 64 bytes; bit i stands for byte i.
struct BlockMasks {
    std::uint64_t lineFeeds, quotes, digits;
    // Where a record's day or text may soundly end: a quote followed by LF or CR LF; a comma, then a
    // slot (one digit, or two below kSlotCount), a comma and a quote, unless the digits before the
    // comma may be a wanted day's. A day's end is no quote and a closing quote no comma, so one
    // mask serves both.
    std::uint64_t soundEnds;
    // Of a sorting scan only (0 otherwise): the bytes '0', and the commas just after cutLength bytes
    // that, as digits, come before cutDigits (compared as signed bytes, whatever they are).
    std::uint64_t zeros, earlier;
};

// The journal scan over a run of whole lines, 64 bytes at a time. Each block is classified with bit
// masks (line feed, quote, digit, a quote that ends its line, and what must follow a day: a comma, a
// slot of 0 to 33, a comma and a quote, unless the digits before it may be a wanted day's) and the
// shape `day,slot,"text"` of every line is checked from the masks alone, so a line that is a sound
// record of another day costs no work of its own. Lines the masks cannot vouch for (blanks, leading
// zeros, anything broken), lines that may be of a wanted day and lines longer than maxLine are
// handed to the line-by-line reading.
struct JournalBlockState {
    // The run: whole lines, each ended by LF but perhaps the last.
    const char* base = nullptr;
    std::int64_t size = 0;
    std::int64_t pos = 0;       // the next block
    std::int64_t lineStart = 0; // the line in progress
    std::int64_t maxLine = 0;

    // Carried from block to block: the masks whose top bits shift into the next block, the carry of
    // the addition that finds the end of a day, the quote parity.
    std::uint64_t lineFeeds = 0, starts = 0;
    std::uint64_t inQuotes = 0; // all ones while a quoted text runs on
    std::uint64_t dayCarry = 0; // 1 while a day's digits run on
    std::uint64_t flagged = 0;  // not 0: the line in progress needs the line-by-line reading
    // Carried by a sorting scan: masks of the block before, and for the line in progress where its
    // day ends if that day is one to drop, and where it is written in a looser form.
    std::uint64_t digits = 0, quotes = 0, zeros = 0, dayEnds = 0;
    std::uint64_t lineDrops = 0, lineLoose = 0;

    // The lines wanted: a record whose day has the digits keyDigit[1], keyDigit[0] ending keyPlace
    // digits before its last may be wanted (any record when keyAny is set; none when the key digits
    // are not digits). everyLine hands out every line, the sound records as such, without looking
    // at days.
    char keyDigit[2] = {0, 0};
    int keyPlace = 0;
    bool keyAny = false;
    bool everyLine = true;
    // Set by sortFrom: with every line handed out, the sound records in the written form are
    // sorted by the scan itself for a rewrite of the journal without the days before keepFrom.
    // The dropped ones are only counted; the kept ones go out as runs of lines that follow each
    // other, to be kept as they stand.
    bool sorts = false;
    int keepFrom = 0;
    // keepFrom's digits, between 0 and the ten digits past the largest day, which the masks compare
    // days with.
    char cutDigits[10] = {'0'};
    int cutLength = 1;
    std::int64_t keptLines = 0, droppedLines = 0; // since the counts were last taken

    // What a scan found: the lines to hand out, each with its start and its line feed, and whether
    // it needs the full reading. None: the run is scanned to its end (and a last line without line
    // end starts at lineStart). Many lines go out at a time, so the scan's state is seldom stored.
    // A sorting scan also hands out what it kept: the bytes [start, lineFeed) as they stand, and
    // for a line ended by a bare LF, a CR LF after them.
    enum class Kept : std::uint8_t { No, AsTheyStand, WithCrLf };
    struct FoundLine {
        std::int64_t start;
        std::int64_t lineFeed;
        bool slow;
        Kept kept;
    };
    static constexpr int kBatch = 256;
    FoundLine lines[kBatch];
    int lineCount = 0;

    // Starts a new run; the wanted lines and maxLine stay.
    void startRun(const char* data, std::int64_t length);
    // Sets the wanted days to [first, first + count).
    void wantDays(int first, int count);
    // Sorts the sound records of every line scan by their days, from now on.
    void sortFrom(int day);

    // Scans from pos until the found lines nearly fill `lines`, or to the end of the run, with the
    // kernel given (one this build has; AVX2 only where the processor has AVX2, PCLMUL, BMI2
    // and POPCNT, which the compiler may use with AVX2).
    using Scan = void (*)(JournalBlockState& state);
    static Scan scanWith(JournalKernel kernel);

    // For testing the kernels against each other: the masks a kernel gives the 64 bytes at p (and
    // the few it looks at around them), with this state's wanted days; and the masks the scan
    // gives the first and the last block of a run, of which only the n bytes from p and the
    // `before` bytes before p are the run's.
    BlockMasks masksWith(JournalKernel kernel, const char* p) const;
    BlockMasks edgeMasks(const char* p, std::int64_t n, std::int64_t before) const;

private:
    static void scanScalar(JournalBlockState& state);
    static BlockMasks masksScalar(const char* p, const JournalBlockState& state);
#if QUILLO_X86_KERNELS
    static void scanSse2(JournalBlockState& state);
    static BlockMasks masksSse2(const char* p, const JournalBlockState& state);
    static void scanAvx2(JournalBlockState& state);
    static BlockMasks masksAvx2(const char* p, const JournalBlockState& state);
#endif
};

} // namespace quillo
