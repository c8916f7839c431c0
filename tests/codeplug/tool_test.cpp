// The zpk415-codeplug program, run as a technician or a script runs it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/scratch_dir.h"
#include "tools/codeplug/exit_codes.h"

namespace {

// Runs the built command-line program as a child process and checks its exit status, its messages
// and the files it leaves behind. Tool_Run starts a command through the shell, and Expect_Runs
// feeds it a table of expected results. The tests work on paths under the fixture's scratch
// directory, usually making an image with "new" before they dump, repack, archive, export or
// damage it. Arguments reach the shell unquoted, so paths and values must hold no spaces or shell
// characters.
const std::string TOOL = std::string(ZPK_BUILD_DIR) + "/zpk415-codeplug";

struct run_result {
  // Exit status from 0 to 255, or -1 when popen fails or the shell does not exit normally, so -1
  // can match no expected status.
  int status;
  std::string out;  // standard output and standard error together
};

// The 2>&1 joins both output streams, so callers can search messages and results in one string,
// but exact comparisons also see anything written to standard error.
run_result Tool_Run(const std::string &args) {
  std::string cmd = TOOL + " " + args + " 2>&1";
  run_result r{-1, ""};
  std::FILE *p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // The output is read to its end before this call. Closing the pipe earlier could stop the
  // program with SIGPIPE and lose both its text and its real exit status.
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// Takes the first 16 characters of each line of the "models" listing, the length of a model number
// such as Z415LB1C2N0AA001, and drops the flags and description after it.
std::vector<std::string> Models() {
  std::vector<std::string> models;
  std::istringstream lines(Tool_Run("models").out);
  std::string line;
  while (std::getline(lines, line)) models.push_back(line.substr(0, 16));
  return models;
}

// A command line, its exit status and what it says.
struct tool_case {
  std::string args;
  int status;
  // Looked for anywhere in the output, across line breaks too. An empty string is found in any
  // output, so such a row checks the status alone.
  std::string says;
};

// N is deduced from the array or from a braced list of tool_case, so a table needs no separate
// count. Rows run in order and a failed one does not stop the rest, so a row may use a file that
// an earlier row wrote.
template <size_t N>
void Expect_Runs(const tool_case (&cases)[N]) {
  for (const tool_case &c : cases) {
    run_result r = Tool_Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
  }
}

class Tool : public ::testing::Test {
 protected:
  scratch_dir scratch_;
  // Must stay declared after scratch_: members are initialised in declaration order, and this one
  // reads the path from it.
  const std::string dir = scratch_.Path();
};

}  // namespace

TEST_F(Tool, EveryModelMakesACodeplugThatDumpsAndRepacksByteForByte) {
  std::vector<std::string> models = Models();
  // Without a lower limit an empty model list would skip the loop and let the test pass having
  // checked nothing.
  ASSERT_GE(models.size(), 5u);
  for (const std::string &m : models) {
    std::string img = dir + "/" + m + ".img", again = dir + "/" + m + ".again";
    // Asserted, not expected, because the later steps for this model all read the image made here.
    ASSERT_EQ(Tool_Run("new --model " + m + " --serial 401TST0001 " + img).status, 0) << m;
    EXPECT_EQ(READ_TEXT(img).size(), 3188u);
    run_result dump = Tool_Run("dump " + img);
    EXPECT_EQ(dump.status, 0) << m << dump.out;
    EXPECT_NE(dump.out.find("radio_info.model_no = \"" + m + "\""), std::string::npos);
    EXPECT_NE(dump.out.find("radio_info.serial_no = \"401TST0001\""), std::string::npos);
    // Repacking decodes the image and packs it again, so a field lost or changed on either side
    // shows up as a byte difference.
    ASSERT_EQ(Tool_Run("repack " + img + " " + again).status, 0) << m;
    EXPECT_EQ(READ_TEXT(img), READ_TEXT(again)) << m;
  }
}

TEST_F(Tool, SampleCodeplugsHoldSomethingOfEveryKindAndRepackByteForByte) {
  struct row {
    const char *model;
    const char *trunk, *phones;  // what the dump says of them
  };
  const row rows[] = {
      {"Z415LB1C2N0AA001", "system_v.no_trunk = 0", "phone_list.no_phone = 0"},   // conventional only
      {"Z415VH2T4K0AA001", "system_v.no_trunk = 1", "phone_list.no_phone = 2"},   // trunked, keypad
      {"Z415EH1T3N0AA001", "system_v.no_trunk = 1", "phone_list.no_phone = 0"},   // 800 MHz
  };
  for (const row &r : rows) {
    // Both names are reused for each model, so every round overwrites the files of the one before.
    const std::string img = dir + "/sample.img", again = dir + "/sample.again";
    ASSERT_EQ(Tool_Run(std::string("new --sample --model ") + r.model + " --serial 415S000001 " + img).status, 0);
    const std::string dump = Tool_Run("dump " + img).out;
    for (const char *line : {"conv_v.no_conv = 5", "zone_chan.no_zones = 2", "scan_mem.no_scan = 0x04", r.trunk, r.phones})
      EXPECT_NE(dump.find(line), std::string::npos) << r.model << ": " << line;
    // The last character of the expected trunk text decides whether trunked content is looked for:
    // "system_v.no_trunk = 1" ends in 1 and is checked, while "system_v.no_trunk = 0" is skipped.
    if (std::string(r.trunk).back() == '1') {
      EXPECT_NE(dump.find("trunk_pers[1].talkgrp_blk.no_talkgrp = 3"), std::string::npos) << r.model;
      EXPECT_NE(dump.find("blk.no_ctrl_chan = 2"), std::string::npos) << r.model;  // either form
    }
    ASSERT_EQ(Tool_Run("repack " + img + " " + again).status, 0) << r.model;
    EXPECT_EQ(READ_TEXT(img), READ_TEXT(again)) << r.model;
  }
}

TEST_F(Tool, DumpsOfTwoCodeplugsDifferOnlyWhereTheyDiffer) {
  const std::string a = dir + "/a.img", b = dir + "/b.img";
  ASSERT_EQ(Tool_Run("new --model Z415UH2T4K0AA001 --serial 401AAA0001 " + a).status, 0);
  ASSERT_EQ(Tool_Run("new --model Z415UH2T4K0AA001 --serial 401AAA0002 " + b).status, 0);
  std::istringstream da(Tool_Run("dump " + a).out), db(Tool_Run("dump " + b).out);
  std::string la, lb;
  std::vector<std::string> changed;
  // Lines are paired by position, so a line present in only one dump would shift those after it
  // and report them as changed too.
  while (std::getline(da, la) && std::getline(db, lb)) {
    // Keeps the field name before " = "; a line without that separator is kept whole, since substr
    // then gets npos.
    if (la != lb) changed.push_back(la.substr(0, la.find(" = ")));
  }
  // The serials end in 1 and 2, so the byte sum of their block differs by one and its checksum has
  // to change along with the serial.
  EXPECT_EQ(changed, (std::vector<std::string>{"radio_info.serial_no", "radio_info.checksum"}));
  // Frequencies in MHz and bits by name.
  const std::string dump = Tool_Run("dump " + a).out;
  EXPECT_NE(dump.find("conv_pers[1].rx_freq = 466.00000 MHz"), std::string::npos) << dump;
  // The names run from the lowest bit up: 0xC9 is 1100 1001 in binary, so bits 0, 3, 6 and 7 are
  // set, giving domestic, obt, conventional and trunking.
  EXPECT_NE(dump.find("radio_feature.Byte2 = 0xC9 (domestic=1 type_i=0 type_ii=0 obt=1 kestrel=0 osprey=0 "
                      "conventional=1 trunking=1)"),
            std::string::npos);
  EXPECT_NE(dump.find("radio_dyn.Word9 = 0x0000 (radio_inh=0 radio_affil=0 last_affil=0)"), std::string::npos);
}

TEST_F(Tool, ErrorsAndTheirExitStatus) {
  const std::string img = dir + "/err.img";
  ASSERT_EQ(Tool_Run("new --model Z415EH1T3N0AA001 --serial 401ERR0001 --size 2048 " + img).status, 0);
  // 0x0580 is 1408, which is 640 less than the 2048 asked for, so the field does not hold the
  // --size value itself.
  EXPECT_NE(Tool_Run("dump " + img).out.find("radio_info.ext_cp_size = 0x0580"), std::string::npos);
  {
    // Opening for both input and output keeps the existing contents, where output alone would
    // empty the file. The enclosing block closes the stream, so the changed byte is on disk before
    // the program reads it.
    std::fstream f(img, std::ios::in | std::ios::out | std::ios::binary);
    // Offset 8 is the third serial character, as the serial starts at offset 6. The 1 of 401
    // becomes #, and the stored checksum no longer fits.
    f.seekp(8);
    f.put('#');  // inside the serial number: the block's checksum fails
  }
  // The image stays damaged for the whole table, which is why the dump and archive rows expect a
  // refusal. The limits are tried just outside: a serial of 11 characters, and a size of 720 where
  // 721 is the least allowed.
  const tool_case cases[] = {
      {"dump " + img, EXIT_FILE, "unpack error 0x5800"},
      {"dump " + dir + "/missing.img", EXIT_FILE, "cannot open"},
      {"new --model Z415NOSUCHMODEL1 --serial 1 " + dir + "/x.img", EXIT_USAGE, "not in the model definition file"},
      {"new --model Z415EH1T3N0AA001 " + dir + "/x.img", 2, "needs --model, --serial and OUT"},
      {"new --model Z415EH1T3N0AA001 --serial 12345678901 x", 2, "1 to 10 characters"},
      {"new --model Z415EH1T3N0AA001 --serial 1 --size 9000 x", 2, "--size"},
      {"new --model Z415EH1T3N0AA001 --serial 1 --size 720 " + dir + "/x.img", 2, "--size must be 721 to 2688"},
      {"repack " + img, 2, "repack needs IN and OUT"},
      {"new --model Z415EH1T3N0AA001 --serial ../x/y x", 2, "letters and digits only"},
      {"new --model Z415EH1T3N0AA001 --serial 401\xC3\x84T x", 2, "letters and digits only"},
      {"new --model Z415EH1T3N0AA001 --serial 401 /nonexist/dir/x.bin", EXIT_FILE, "/nonexist/dir/x.bin: No such file"},
      {"archive " + img + " " + dir + "/x.arc", EXIT_FILE, "not archived (--force archives it as it is)"},
      {"--version", 0, "zpk415-codeplug R"},
      {"frobnicate", 2, "unknown command"},
      {"", 2, "usage:"},
      {"--help", 0, "new --model MODEL --serial SERIAL"},
      {"--help", 0, "Exit status, the same for every command:"},
      {"--help", 0, "  6  the programming stopped part way: program the radio again before use"},
      {"report --help", 0, "usage: zpk415-codeplug report KIND FILE\n"},
      {"archive " + img + " --help", 0, "usage: zpk415-codeplug archive [--force] IMAGE OUT\n"},
      {"help diff", 0, "usage: zpk415-codeplug diff A B\n"},
      {"report radio-wide", 2, "report takes a kind and a file\nusage: zpk415-codeplug report KIND FILE"},
      {"models", 0, "flags 0x0006  conventional and trunked, no keypad, 800 MHz band\n"},
      {"models", 0, "flags 0x0014  conventional, no keypad, other band\n"},
  };
  Expect_Runs(cases);
}

// Input files are only regular files: a FIFO would block the command and
// /dev/zero never end.  Each is refused at once in the file-error words.
TEST_F(Tool, OnlyRegularFilesAreRead) {
  const std::string fifo = dir + "/fifo.img", zero = dir + "/zero.img", out = dir + "/out.img";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The link gives /dev/zero a name in the scratch directory, so the file kind must be judged on
  // what the link leads to.
  ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
  // The scratch directory itself serves as the third kind of input that is not a regular file.
  for (const std::string &input : {fifo, zero, dir}) {
    const tool_case cases[] = {
        {"dump " + input, EXIT_FILE, "cannot open " + input + ": "},
        {"repack " + input + " " + out, EXIT_FILE, "cannot open " + input + ": "},
        {"diff " + input + " " + input, EXIT_FILE, "cannot open " + input + ": "},
        {"report radio-wide " + input, EXIT_FILE, "cannot open " + input + ": "},
    };
    Expect_Runs(cases);
  }
  EXPECT_NE(Tool_Run("dump " + fifo).out.find("not a regular file"), std::string::npos);
  // Checked after all three inputs, so none of the refused repacks may have created its output.
  EXPECT_FALSE(std::filesystem::exists(out));
}

// Every command that writes a file replaces it the way the program saves an
// archive: a new file renamed over the old one (a second name of the old
// file still shows the old bytes, where writing in place would change both),
// the old permissions kept, a read-only file refused and a symbolic link
// written through.
TEST_F(Tool, OutputFilesAreReplacedWholeNotWrittenInPlace) {
  // The local name hides the member inside its own initialiser, hence this->dir. A separate
  // subdirectory lets the closing scan see only this test's files.
  const std::string dir = this->dir + "/replace", src = dir + "/src.img", arc = dir + "/src.arc";
  ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
  ASSERT_EQ(Tool_Run("new --model Z415UH2T4K0AA001 --serial 401OUT0001 " + src).status, 0);
  ASSERT_EQ(Tool_Run("archive " + src + " " + arc).status, 0);
  // Each entry lacks just its output path, which the loop appends, so one set of checks serves all
  // four commands.
  const std::string commands[] = {"new --model Z415UH2T4K0AA001 --serial 401OUT0002", "repack " + src,
                                  "archive " + src, "extract " + arc};
  const std::string out = dir + "/out", second = dir + "/second", real = dir + "/real";
  // The temporary stream closes at the end of the statement, so the bytes are in the file when Put
  // returns.
  auto Put = [](const std::string &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; };
  for (const std::string &cmd : commands) {
    // Results are ignored because the files do not exist in the first round. Later rounds must
    // clear the previous command's leftovers, or link and the symbolic link step would fail or
    // prove nothing.
    std::remove(out.c_str());
    std::remove(second.c_str());
    std::remove(real.c_str());
    Put(out, "old bytes");
    // Both names now share one file. A rename over out leaves second on the old file, while
    // writing in place would change what both show.
    ASSERT_EQ(link(out.c_str(), second.c_str()), 0);
    ASSERT_EQ(chmod(out.c_str(), 0640), 0);
    run_result r = Tool_Run(cmd + " " + out);
    EXPECT_EQ(r.status, 0) << cmd << "\n" << r.out;
    EXPECT_TRUE(READ_TEXT(second) == "old bytes") << cmd << ": written in place";
    // "old bytes" is 9 characters long, so anything longer must have come from the command.
    EXPECT_GT(READ_TEXT(out).size(), 9u) << cmd;
    struct stat st{};
    ASSERT_EQ(stat(out.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permission bits, including set-id and
    // sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u) << cmd;

    const std::string written = READ_TEXT(out);
    // A rename needs write permission on the directory, not on the file, so replacing by rename
    // would not by itself respect this mode.
    ASSERT_EQ(chmod(out.c_str(), 0444), 0);
    r = Tool_Run(cmd + " " + out);
    EXPECT_EQ(r.status, EXIT_FILE) << cmd << ": a read-only file replaced";
    EXPECT_NE(r.out.find("cannot write " + out), std::string::npos) << cmd << "\n" << r.out;
    EXPECT_TRUE(READ_TEXT(out) == written) << cmd;

    ASSERT_EQ(std::remove(out.c_str()), 0);
    // The relative target resolves beside the link, to real, which does not exist yet; the command
    // has to create it through the link.
    ASSERT_EQ(symlink("real", out.c_str()), 0);
    r = Tool_Run(cmd + " " + out);
    EXPECT_EQ(r.status, 0) << cmd << "\n" << r.out;
    struct stat lst{};
    // lstat examines the link itself, where stat would follow it and hide whether it had been
    // replaced.
    ASSERT_EQ(lstat(out.c_str(), &lst), 0);
    EXPECT_TRUE(S_ISLNK(lst.st_mode)) << cmd << ": the link was replaced";
    EXPECT_GT(READ_TEXT(real).size(), 9u) << cmd;
  }
  // Nothing half-written is left beside the files.
  for (const auto &e : std::filesystem::directory_iterator(dir))
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

// A damaged image is archived only when asked; a cut-short archive is named
// the same by every command that reads it.
TEST_F(Tool, DamagedImagesAndArchivesAreRefusedAlike) {
  const std::string img = dir + "/ok.img", arc = dir + "/ok.arc", cut = dir + "/cut.arc", junk = dir + "/junk.img";
  ASSERT_EQ(Tool_Run("new --model Z415UH2T4K0AA001 --serial 401CUT0001 " + img).status, 0);
  ASSERT_EQ(Tool_Run("archive " + img + " " + arc).status, 0);
  std::string bytes = READ_TEXT(arc);
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, 500);
  std::string noise(3188, '\0');
  // A fixed seed gives the same noise in every run, so a failure can be repeated.
  UINT32 seed = 7;
  // The product wraps at 32 bits, and the byte is taken from bit 16 up because the low bits of
  // such a generator repeat quickly. From seed 7 the first state is 3429651764, which shifted by
  // 16 is 0xCC6C, so the first byte is 0x6C.
  for (char &c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  std::ofstream(junk, std::ios::binary) << noise;
  // The same noise is refused and then accepted with --force, and that last row leaves the
  // junk.arc extracted below.
  const tool_case cases[] = {
      {"dump " + cut, EXIT_FILE, "cut.arc: not a valid archive"},
      {"extract " + cut + " " + dir + "/x.img", EXIT_FILE, "cut.arc: not a valid archive"},
      {"repack " + cut + " " + dir + "/x.img", EXIT_FILE, "cut.arc: not a valid archive"},
      {"archive " + junk + " " + dir + "/junk.arc", EXIT_FILE, "unpack error 0x"},
      {"archive --force " + junk + " " + dir + "/junk.arc", 0, ""},
  };
  Expect_Runs(cases);
  EXPECT_FALSE(std::filesystem::exists(dir + "/x.img"));
  EXPECT_EQ(Tool_Run("extract " + dir + "/junk.arc " + dir + "/back.img").status, 0);
  // As it was, up to the last byte an archive keeps.
  EXPECT_TRUE(READ_TEXT(dir + "/back.img").substr(0, 2689) == noise.substr(0, 2689));
}

TEST_F(Tool, ExportAndImportGiveTheCodeplugBackAndRefuseWithoutWriting) {
  const std::string img = dir + "/s.img", text = dir + "/s.yaml", out = dir + "/out.img";
  ASSERT_EQ(Tool_Run("new --model Z415VH2T4K0AA001 --serial 401TST0001 --sample " + img).status, 0);
  ASSERT_EQ(Tool_Run("export " + img + " " + text).status, 0);
  // Tool_Run also captures standard error, so this equality fails if the export prints any message
  // besides the text.
  EXPECT_EQ(Tool_Run("export " + img).out, READ_TEXT(text));  // to standard output alike
  // Onto itself, and onto the factory codeplug the text names.
  EXPECT_EQ(Tool_Run("import " + text + " --onto " + img + " " + out).status, 0);
  EXPECT_EQ(READ_TEXT(out), READ_TEXT(img));
  ASSERT_EQ(Tool_Run("import " + text + " " + out).status, 0);
  // Without --onto the base is not the original image, so the exported text is compared here and
  // not the bytes.
  EXPECT_EQ(Tool_Run("export " + out).out, READ_TEXT(text));

  // Two refused values: both said, with their lines; OUT is left as it was.
  std::string edited = READ_TEXT(text);
  const size_t f = edited.find("receive_frequency: 160.00000");
  ASSERT_NE(f, std::string::npos);
  // Old and new text are both 28 characters, so no other offset in the string moves and f stays
  // valid after the second edit as well.
  edited.replace(f, 28, "receive_frequency: 180.00000");
  const size_t t = edited.find("time_out_timer: 60");
  edited.replace(t, 18, "time_out_timer: 75");
  auto line_of = [&](size_t at) { return std::to_string(1 + std::count(edited.begin(), edited.begin() + static_cast<long>(at), '\n')); };
  const std::string bad = dir + "/bad.yaml";
  WRITE_TEXT(bad, edited);
  // OUT still holds the earlier successful import, so a refused one that touched it would be
  // noticed.
  const std::string before = READ_TEXT(out);
  const run_result r = Tool_Run("import " + bad + " --onto " + img + " " + out);
  EXPECT_EQ(r.status, EXIT_DIFFER);
  // In the order of their lines.
  EXPECT_EQ(r.out, bad + ":" + line_of(t) +
                       ": conventional_personalities.1.time_out_timer: 75: not one of Infinite 15 30 45 60 90 120 180\n" +
                       bad + ":" + line_of(f) +
                       ": conventional_personalities.1.receive_frequency: 180.00000: outside the radio's band\n"
                       "zpk415-codeplug: " + out + " not written\n");
  EXPECT_EQ(READ_TEXT(out), before);

  const tool_case cases[] = {
      {"import " + text, 2, "import takes TEXT, [--onto BASE] and OUT"},
      {"import " + text + " --onto", 2, "unknown or incomplete option --onto"},
      {"import " + dir + "/none.yaml " + out, EXIT_FILE, "cannot open"},
      {"import " + dir + " " + out, EXIT_FILE, "cannot open " + dir + ": "},
      {"export " + dir + "/none.img", EXIT_FILE, "cannot open"},
  };
  Expect_Runs(cases);
}

// check: every model's new codeplugs are clean; a codeplug of one model
// labelled as another (a different band) is not, and program refuses it.
TEST_F(Tool, CheckFindsEveryShippedCodeplugCleanAndProgramRefusesOneWithProblems) {
  for (const std::string &m : Models()) {
    for (const char *sample : {"", "--sample "}) {
      const std::string img = dir + "/clean.img";
      ASSERT_EQ(Tool_Run(std::string("new ") + sample + "--model " + m + " --serial 415C000001 " + img).status, 0);
      const run_result r = Tool_Run("check " + img);
      EXPECT_EQ(r.status, 0) << m << " " << sample << r.out;
      // A clean codeplug yields no output at all, not even a confirming message.
      EXPECT_EQ(r.out, "") << m << " " << sample;
    }
  }
  // A VHF (146-174 MHz) sample relabelled as a 450-482 MHz radio, its
  // radio information block sealed again.
  const std::string img = dir + "/relabelled.img";
  ASSERT_EQ(Tool_Run("new --sample --model Z415VH2T4K0AA001 --serial 415C000002 " + img).status, 0);
  {
    std::string bytes = READ_TEXT(img);
    // The model number fills bytes 16 to 31 and its replacement is also 16 characters, so nothing
    // after it shifts.
    bytes.replace(16, 16, "Z415UH2T4K0AA001");
    unsigned sum = 0;
    // Byte 0 holds the index of the last byte summed, and the checksum sits right after it. The
    // casts keep bytes above 0x7F from turning negative in the sum or the index.
    for (int i = 0; i <= static_cast<UINT8>(bytes[0]); ++i) sum += static_cast<UINT8>(bytes[i]);
    // Only the low 8 bits of the sum plus 0xAB are kept: a sum of 0x1234 gives 0x12DF, stored as
    // 0xDF.
    bytes[static_cast<UINT8>(bytes[0]) + 1] = static_cast<char>(sum + 0xAB);
    std::ofstream(img, std::ios::binary) << bytes;
  }
  const run_result r = Tool_Run("check " + img);
  EXPECT_EQ(r.status, EXIT_DIFFER) << r.out;
  EXPECT_NE(r.out.find(img + ": conv_pers[1]: rx_chan = 160.00000 MHz: outside 450.00000-482.00000 MHz\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(img + ": radio_hw: freq_point[0] = 146.00000 MHz: outside 450.00000-482.00000 MHz\n"), std::string::npos) << r.out;
  // Refused before the port is opened; --force goes on to the port.
  const std::string port = dir + "/no-such-port";
  // The port path does not exist, so the status shows how far each run got: EXIT_DIFFER stops at
  // the codeplug's problems, EXIT_PORT means the port was tried.
  Expect_Runs({
      tool_case{"program --port " + port + " " + img, EXIT_DIFFER, "has problems: not programmed (--force programs it anyway)"},
      tool_case{"program --force --port " + port + " " + img, EXIT_PORT, "no such device"},
  });
  // The unforced run must not mention the missing port, which confirms the refusal came first.
  EXPECT_EQ(Tool_Run("program --port " + port + " " + img).out.find("no such device"), std::string::npos);
}
