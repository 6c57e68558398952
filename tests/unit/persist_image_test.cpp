// The saved image end to end inside one process: the stream-table state
// files byte for byte, a save followed by a "-c" restore in a second
// interpreter, a failed save that must leave the old image alone, and a
// restore from missing or damaged files.
#include <sys/stat.h>

#include "driver/session.h"
#include "eval/function_table.h"
#include "eval/variables.h"
#include "persist/persist.h"
#include "persist_support.h"
#include "platform/console.h"
#include "streams/file_table.h"
#include "streams/streams.h"
#include "values/interp.h"

namespace tarvo {
namespace {

// The state is made by hand so the tests control every field that the state files record.
class SavedImage : public testing::working_folder {
protected:
    // Stream 1 reading data.txt after two lines, stream 2 writing out.txt,
    // stream 3 closed; A = -5 and a function F.
    void prepare(interp& I) {
        // Stream 1 has read two of three lines, so a correct restore resumes at "three".
        write("data.txt", "one\r\ntwo\r\nthree\r\n");
        FILEENTRY& in = I.FILES[1];
        in.STREAMNAME = "STREAM01";
        in.FILENAME = "data.txt";
        in.ISOPEN = true;
        in.DIRECTION = DIRECTION_T::INPUT;
        in.FILEVAR.bind("data.txt");
        ASSERT_TRUE(in.FILEVAR.open_read());
        EXPECT_EQ(in.FILEVAR.read_line(), "one");
        EXPECT_EQ(in.FILEVAR.read_line(), "two");
        // LINECOUNT is what the position file records for stream 1; it must match the lines
        // actually read.
        in.LINECOUNT = 2;
        FILEENTRY& out = I.FILES[2];
        out.STREAMNAME = "STREAM02";
        out.FILENAME = "out.txt";
        out.ISOPEN = true;
        out.DIRECTION = DIRECTION_T::OUTPUT;
        out.FILEVAR.bind("out.txt");
        ASSERT_TRUE(out.FILEVAR.open_write());
        // Text already written before the save must survive, and a restored output stream must
        // append after it.
        out.FILEVAR.write("before\r\n");
        // Stream 3 has a name and a direction but ISOPEN stays false, so it must come back closed.
        FILEENTRY& closed = I.FILES[3];
        closed.STREAMNAME = "STREAM03";
        closed.FILENAME = "old.txt";
        closed.DIRECTION = DIRECTION_T::INPUT;
        // FILEID and COUNTER are checked after the restore to show they are saved too.
        I.FILEID = 3;
        I.COUNTER = 41;
        VARTABLE* rec = nullptr;
        PUSHVAR(I, I.symbols.intern("A"), CELL::fixnum(-5), rec);
        // F's body holds 0.1, a float that reads back exactly only when all its digits are
        // written.
        FUNCTABLE* f = new FUNCTABLE;
        f->name = I.symbols.intern("F");
        list_builder params, body;
        params.ADDTOLIST(CELL::id(I.symbols.intern("X")));
        body.ADDTOLIST(CELL::op(OPCODES::PLUS));
        body.ADDTOLIST(CELL::id(I.symbols.intern("X")));
        body.ADDTOLIST(CELL::flonum(0.1));
        f->params = params.take();
        f->body = body.take();
        PUSHFUNC(I, f);
    }
};

TEST_F(SavedImage, StateFilesHaveTheirRecordLayouts) {
    scripted_console screen("");
    interp I(screen);
    prepare(I);
    // Both stream selectors are reset before CLOSEALL, which closes the streams and writes the
    // state files.
    I.INPUTFILE = 0;
    I.OUTPUTFILE = 0;
    CLOSEALL(I);
    EXPECT_FALSE(I.FILES[1].FILEVAR.is_open());
    EXPECT_TRUE(I.FILES[1].ISOPEN);  // closed, but recorded as it was
    EXPECT_EQ(read("out.txt"), "before\r\n");

    // One byte per stream slot, twenty in all, with 1 for streams 1 and 2, which were open.
    std::string open(20, '\0');
    open[0] = open[1] = 1;
    EXPECT_EQ(read("temp/$openfil.dat"), open);
    std::string empty_lines;
    // The name files always have twenty lines; unused slots are empty lines.
    for (int i = 0; i < 17; ++i) empty_lines += "\r\n";
    EXPECT_EQ(read("temp/$fileIds.dat"), "STREAM01\r\nSTREAM02\r\nSTREAM03\r\n" + empty_lines);
    EXPECT_EQ(read("temp/$filename.dat"), "data.txt\r\nout.txt\r\nold.txt\r\n" + empty_lines);
    // Four bytes per slot, low byte first: 0 for the input streams 1 and 3, 1 for output stream 2,
    // and 2 in each of the seventeen unused slots.
    std::string dirs = std::string("\0\0\0\0\1\0\0\0\0\0\0\0", 12);
    for (int i = 0; i < 17; ++i) dirs += std::string("\2\0\0\0", 4);
    EXPECT_EQ(read("temp/$filedirs.dat"), dirs);
    // Two bytes of line count per slot (stream 1 at 2, the rest 0), forty in all, then eight bytes
    // that carry COUNTER 41 (0x29) and FILEID 3.
    std::string pos = std::string("\2\0", 2) + std::string(38, '\0') + std::string("\x29\0\0\0\0\0\3\0", 8);
    EXPECT_EQ(read("temp/$filepos.dat"), pos);
}

// With no temp folder, CLOSEALL still closes and flushes the streams, but it neither creates the
// folder nor reports anything.
TEST_F(SavedImage, NormalEndWithoutATempFolderLeavesNoFolderBehind) {
    std::filesystem::remove_all("temp");
    scripted_console screen("");
    interp I(screen);
    prepare(I);
    CLOSEALL(I);
    EXPECT_FALSE(std::filesystem::exists("temp"));
    EXPECT_FALSE(I.FILES[2].FILEVAR.is_open());
    EXPECT_EQ(read("out.txt"), "before\r\n");
    EXPECT_EQ(screen.output(), "");
}

TEST_F(SavedImage, RestoreBringsBackStreamsCountersVariablesAndFunctions) {
    {
        scripted_console screen("");
        interp I(screen);
        prepare(I);
        // save_image closes the streams as it saves, as the next line checks.
        ASSERT_TRUE(save_image(I)) << screen.output();
        EXPECT_FALSE(I.FILES[2].FILEVAR.is_open());
    }
    scripted_console screen("");
    interp R(screen);
    // "-c" is passed as the restarted session's arguments.
    R.args = {"-c"};
    INITFILES(R);
    std::string why;
    // RESTORE returns false and fills why when it fails.
    EXPECT_TRUE(RESTORE(R, why)) << why;
    EXPECT_EQ(screen.output(), "");
    EXPECT_EQ(R.COUNTER, 41);
    EXPECT_EQ(R.FILEID, 3);
    // The reopened input skips the two lines already read.
    EXPECT_EQ(R.FILES[1].FILEVAR.read_line(), "three");
    // The output stream is reopened for appending, so "before" is kept, as the read below shows.
    EXPECT_TRUE(R.FILES[2].FILEVAR.write("after\r\n"));
    EXPECT_FALSE(R.FILES[3].ISOPEN);
    EXPECT_EQ(R.FILES[3].FILENAME, "old.txt");
    R.FILES[2].FILEVAR.close();
    EXPECT_EQ(read("out.txt"), "before\r\nafter\r\n");
    ASSERT_NE(FINDVAR(R.symbols.intern("A")), nullptr);
    EXPECT_EQ(FINDVAR(R.symbols.intern("A"))->value.INTVAL, -5);
    FUNCTABLE* f = nullptr;
    ASSERT_TRUE(INTABLE(R.symbols.intern("F"), f));
    // The third element of the body is the float, compared exactly.
    EXPECT_EQ(f->body.FIRST->NEXT->NEXT->VALUE.FLOATVAL, 0.1);
    EXPECT_FALSE(R.ASSIGNEDDESKTOP);
}

// After a good save, the test blocks one file and changes the state, so any partly written new
// image would show up as changed files.
TEST_F(SavedImage, FailedSaveKeepsTheOldImageAndTheSession) {
    scripted_console screen("");
    interp I(screen);
    prepare(I);
    ASSERT_TRUE(save_image(I));
    std::string old_vars = read("temp/$globvar.dat");
    std::string old_pos = read("temp/$filepos.dat");
    // The first save closed the streams; the session had them open again.
    ASSERT_TRUE(I.FILES[1].FILEVAR.open_read());
    ASSERT_TRUE(I.FILES[2].FILEVAR.open_append());

    // The functions file cannot be replaced: a folder stands in its place.
    std::filesystem::remove("temp/$func.dat");
    // A directory named $func.dat cannot be replaced by a file, so the save fails partway through.
    std::filesystem::create_directory("temp/$func.dat");
    VARTABLE* rec = nullptr;
    // B and COUNTER 99 would appear in the saved files if a failed save still wrote them.
    PUSHVAR(I, I.symbols.intern("B"), CELL::fixnum(7), rec);
    I.COUNTER = 99;
    EXPECT_FALSE(save_image(I));
    EXPECT_FALSE(I.EXIT_CODE);
    EXPECT_NE(screen.output().find("Error : REFRESH: The session cannot be saved"), std::string::npos)
        << screen.output();
    // The files written before the failure are unchanged, so the old image stays whole.
    EXPECT_EQ(read("temp/$globvar.dat"), old_vars);
    EXPECT_EQ(read("temp/$filepos.dat"), old_pos);
    // A failed save leaves the session's streams open.
    EXPECT_TRUE(I.FILES[2].FILEVAR.is_open());
    EXPECT_TRUE(I.FILES[1].FILEVAR.is_open());
    // Nothing with a .tmp extension may be left in temp.
    for (const auto& e : std::filesystem::directory_iterator("temp"))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();

    // REFRESH reports the same and goes on instead of ending with 10.
    I.EXIT_CODE = true;
    REFRESH(I);
    EXPECT_FALSE(I.EXIT_CODE);
}

TEST_F(SavedImage, MissingTempFolderIsMadeAndRefreshEndsTheSessionWithTen) {
    std::filesystem::remove_all("temp");
    scripted_console screen("");
    interp I(screen);
    I.EXIT_CODE = true;
    // With no temp folder, REFRESH creates it, saves, and stops the session with status 10.
    REFRESH(I);
    // The session stops with nothing reported, and its end writes no state over the image.
    EXPECT_TRUE(I.STOP);
    EXPECT_TRUE(I.session_saved);
    EXPECT_EQ(I.exit_status, 10);
    EXPECT_EQ(screen.output(), "");
    EXPECT_TRUE(std::filesystem::exists("temp/$globvar.dat"));
    // There are no functions, so the functions file exists but is empty.
    EXPECT_EQ(read("temp/$func.dat"), "");
}

TEST_F(SavedImage, MissingOrDamagedStateStartsAFreshSession) {
    // COUNTER starts at 5, so a reset to 0 shows that a fresh session was started rather than a
    // partial restore.
    auto restore_output = [] {
        scripted_console screen("");
        interp R(screen);
        R.COUNTER = 5;
        INITFILES(R);
        restore_session(R);
        EXPECT_EQ(R.COUNTER, 0);
        EXPECT_EQ(R.FILEID, 0);
        return screen.output();
    };
    // With no temp folder, the banner is shown along with a warning naming the missing variables
    // file.
    std::string shown = restore_output();
    EXPECT_NE(shown.find("Tarvo Lisp"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Warning : the saved session cannot be restored (.\\temp\\$globvar.dat is missing)"),
              std::string::npos)
        << shown;

    {
        scripted_console screen("");
        interp I(screen);
        prepare(I);
        ASSERT_TRUE(save_image(I));
    }
    // Each case damages one file: an open-flags file one byte short, a flag byte that is neither 0
    // nor 1 in slot 20, a names file of one line instead of twenty, a wrong name in slot 1, and a
    // 47-byte position file where 48 were written.
    struct {
        const char* file;
        std::string content;
        const char* why;
    } damages[] = {
        {"temp/$openfil.dat", std::string(19, '\0'), "$openfil.dat is damaged"},
        {"temp/$openfil.dat", std::string(19, '\0') + "\x07", "STREAM20 is damaged"},
        {"temp/$fileIds.dat", "STREAM01\r\n", "$fileIds.dat is damaged"},
        {"temp/$fileIds.dat", "STREAM09\r\n" + std::string(38, '\n').substr(0, 19), "STREAM01 is damaged"},
        {"temp/$filepos.dat", std::string(46, '\0') + "\x30", "$filepos.dat is damaged"},
    };
    // Each damaged file is put back after its case, so each run sees exactly one fault.
    for (const auto& d : damages) {
        std::string keep = read(d.file);
        write(d.file, d.content);
        shown = restore_output();
        EXPECT_NE(shown.find(d.why), std::string::npos) << d.file << ": " << shown;
        write(d.file, keep);
    }
}

TEST_F(SavedImage, StreamWhoseFileVanishedComesBackClosedWithAWarning) {
    {
        scripted_console screen("");
        interp I(screen);
        prepare(I);
        ASSERT_TRUE(save_image(I));
    }
    std::filesystem::remove("data.txt");
    scripted_console screen("");
    interp R(screen);
    INITFILES(R);
    std::string why;
    EXPECT_TRUE(RESTORE(R, why)) << why;
    EXPECT_FALSE(R.FILES[1].ISOPEN);
    EXPECT_TRUE(R.FILES[2].ISOPEN);
    // Only stream 1 is affected: stream 2 and the variables still come back, and the one warning
    // names the stream and its file.
    EXPECT_EQ(screen.output(), "Warning : STREAM01 cannot be opened again: data.txt\r\n");
    EXPECT_EQ(FINDVAR(R.symbols.intern("A"))->value.INTVAL, -5);
}

// A variables file longer than the reader's buffer, damaged near its end:
// every other form comes back, the damaged one is named in one warning, and
// a string holding a line end and "(" does not pass for the start of a form.
TEST_F(SavedImage, DamagedFormCostsOnlyItselfInALongVariablesFile) {
    constexpr int count = 3000;
    // The string holds a line end followed by text that looks like a SETQ form. If it were taken
    // as a form, V1 would become 666.
    const std::string tricky = "x\n(SETQ V1 666)\n";
    {
        scripted_console screen("");
        interp I(screen);
        VARTABLE* rec = nullptr;
        for (int i = 0; i < count; ++i)
            PUSHVAR(I, I.symbols.intern("V" + std::to_string(i)),
                    CELL::string("value number " + std::to_string(i) + " of the long file"), rec);
        PUSHVAR(I, I.symbols.intern("TRICKY"), CELL::string(tricky), rec);
        ASSERT_TRUE(save_image(I)) << screen.output();
    }
    std::string vars = read("temp/$globvar.dat");
    // The file is made larger than 1 << 17 = 131072 bytes so that it exceeds the reader's buffer.
    ASSERT_GT(vars.size(), size_t{1} << 17);
    // The form of V5, one of the last, loses its closing parenthesis.
    size_t at = vars.find("(SETQ V5 ");
    ASSERT_NE(at, std::string::npos);
    // V5's string holds no ')', so the first ')' after its start closes the form itself.
    vars.erase(vars.find(')', at), 1);
    write("temp/$globvar.dat", vars);

    scripted_console screen("");
    interp R(screen);
    INITFILES(R);
    std::string why;
    EXPECT_TRUE(RESTORE(R, why)) << why;
    // Exactly one warning, counting one damaged form.
    EXPECT_EQ(screen.output(),
              "Warning : part of the saved session cannot be restored (1 form of .\\temp\\$globvar.dat); the rest is "
              "restored\r\n");
    EXPECT_EQ(FINDVAR(R.symbols.intern("V5")), nullptr);
    // V4 and V6 are next to V5 and must survive; V1 must keep its own string rather than 666.
    for (int i : {0, 1, 4, 6, count - 1}) {
        VARTABLE* v = FINDVAR(R.symbols.intern("V" + std::to_string(i)));
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(v->value.TEXT->view(), "value number " + std::to_string(i) + " of the long file");
    }
    VARTABLE* t = FINDVAR(R.symbols.intern("TRICKY"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->value.TEXT->view(), tricky);
}

// A line end in a name would shift every later record in a line-based file, so the save is refused
// and nothing is written.
TEST_F(SavedImage, FileNameWithALineEndIsRefusedRatherThanShiftingTheRecords) {
    scripted_console screen("");
    interp I(screen);
    prepare(I);
    I.FILES[3].FILENAME = "a\r\nb";
    EXPECT_FALSE(save_image(I));
    EXPECT_NE(screen.output().find("holds a line end"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("temp/$filename.dat"));
}

// A console that remembers the code page it was told to use.
class code_page_console : public scripted_console {
public:
    code_page_console() : scripted_console("") {}
    // Records the last name passed in, so a test can see which code page the restore chose.
    void use_code_page(std::string_view name) override { told = name; }
    std::string told = "(none)";
};

TEST_F(SavedImage, TheCodePageComesBackWithTheImage) {
    struct page_case {
        const char* what;
        const char* saved;          // restart_code_page at the save
        const char* file_content;   // written over the file after the save; null: as saved
        const char* restored;
    };
    // Any name is kept as saved; a missing, damaged or cut-off file falls back to CP437.
    const page_case cases[] = {
        {"as saved", "CP850", nullptr, "CP850"},
        {"a font of one's own", "MYFONT", nullptr, "MYFONT"},
        {"an image saved without one", "CP866", "", "CP437"},
        {"a damaged name", "CP866", "CP8\x01\r\n", "CP437"},
        {"a cut-off file", "CP866", "CP8", "CP437"},
    };
    for (const auto& c : cases) {
        {
            scripted_console screen("");
            interp I(screen);
            prepare(I);
            I.restart_code_page = c.saved;
            ASSERT_TRUE(save_image(I)) << screen.output();
        }
        // An empty file_content means the file is deleted; otherwise its text replaces the file.
        // With no file_content, the saved file must be the name plus CRLF.
        if (c.file_content && !*c.file_content) std::filesystem::remove("temp/$codepage.dat");
        else if (c.file_content) write("temp/$codepage.dat", c.file_content);
        else EXPECT_EQ(read("temp/$codepage.dat"), std::string(c.saved) + "\r\n") << c.what;
        code_page_console screen;
        interp R(screen);
        R.args = {"-c"};
        INITFILES(R);
        std::string why;
        EXPECT_TRUE(RESTORE(R, why)) << c.what << ": " << why;
        EXPECT_EQ(R.restart_code_page, c.restored) << c.what;
        // The restore must both store the code page and pass it to the console.
        EXPECT_EQ(screen.told, c.restored) << c.what;
        // Streams are closed so the next case can save over the same files.
        close_all_streams(R);
    }
}

// LOAD-FONT chooses the code page of the restart it asks for, UNLOAD-FONT
// the built-in one for the next; a LOAD-FONT that cannot save changes nothing.
TEST_F(SavedImage, FontScriptsChooseTheCodePageOfTheRestart) {
    struct font_case {
        const char* what;
        const char* before;
        const char* font;  // LOAD-FONT's name; null: UNLOAD-FONT, then REFRESH
        bool save_fails;
        const char* after;
    };
    const font_case cases[] = {
        {"LOAD-FONT", "CP437", "CP866", false, "CP866"},
        {"UNLOAD-FONT", "CP850", nullptr, false, "CP437"},
        {"LOAD-FONT that cannot save", "CP850", "CP866", true, "CP850"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty temp folder and no script.bat.
        std::filesystem::remove_all("temp");
        std::filesystem::create_directories("temp");
        std::filesystem::remove("script.bat");
        // A directory at $func.dat makes the save inside LOAD-FONT fail.
        if (c.save_fails) std::filesystem::create_directory("temp/$func.dat");
        scripted_console screen("");
        interp I(screen);
        I.restart_code_page = c.before;
        CELL result;
        if (c.font) {
            VARTABLE* rec = nullptr;
            symbol* name = I.symbols.intern("F");
            // The argument list holds the name F, and F's variable holds the font name as a
            // symbol.
            PUSHVAR(I, name, CELL::id(I.symbols.intern(c.font)), rec);
            CELL args = CELL::list_adopt(new_node(CELL::id(name)));
            LOAD_FONT(I, args.FIRST, result);
        } else {
            UNLOAD_FONT(I);
            // UNLOAD-FONT only chooses the code page; REFRESH does the save that writes it.
            REFRESH(I);
        }
        EXPECT_EQ(I.restart_code_page, c.after) << c.what << "\n" << screen.output();
        // session_saved is set only when the save succeeds.
        EXPECT_EQ(I.session_saved, !c.save_fails) << c.what;
        if (!c.save_fails) {
            EXPECT_EQ(read("temp/$codepage.dat"), std::string(c.after) + "\r\n") << c.what;
        }
        if (c.font) {
            // temp/script.bat is written only by a LOAD-FONT whose save succeeded.
            EXPECT_EQ(std::filesystem::exists("temp/script.bat"), !c.save_fails) << c.what;
        }
        close_all_streams(I);
    }
    std::filesystem::remove("script.bat");
}

}  // namespace
}  // namespace tarvo
