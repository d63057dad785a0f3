// Downloads from a server on this machine.
#include "qt/downloads.h"

#include <QFile>
#include <QTest>

#include "gui/downloads_bench.h"
#include "qt/transfer.h"

namespace orby::test {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;

// ---- whole files ---------------------------------------------------------------------------------------------------

TEST_F(Downloading, FetchesAFileUnchanged) {
  server.ServeFile("/file", "abc");

  const FetchOutcome ended = Fetch(To(server.Address("/file")));

  EXPECT_EQ(ended.end, FetchEnd::Done);
  EXPECT_EQ(ended.sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Arrived(), "abc");
  EXPECT_THAT(FilesThere(), ElementsAre("file"));
}

TEST_F(Downloading, FetchesLineEndsUnchanged) {
  server.ServeFile("/file", "1.0.01\r\n");

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Done);

  EXPECT_EQ(Arrived(), "1.0.01\r\n");
}

TEST_F(Downloading, FetchesAnEmptyFile) {
  server.ServeFile("/file", "");

  const FetchOutcome ended = Fetch(To(server.Address("/file")));

  EXPECT_EQ(ended.end, FetchEnd::Done);
  EXPECT_EQ(ended.sha256, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Arrived(), "");
}

TEST_F(Downloading, FetchesAFileOfUnknownLength) {
  server.Serve("/file", [](const WebRequest&, QTcpSocket& socket) {
    socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nuntil the line goes dead");
    socket.disconnectFromHost();
  });

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Done);

  EXPECT_EQ(Arrived(), "until the line goes dead");
  EXPECT_THAT(progress, testing::Contains(testing::Pair(24U, 0U)));
}

TEST_F(Downloading, FetchesALargeFileCompletely) {
  const QByteArray bytes = BytesOf(12'345'678);
  server.ServeFile("/setup", bytes, "ETag: \"1\"");

  const FetchOutcome ended = Fetch(To(server.Address("/setup"), true));

  EXPECT_EQ(ended.end, FetchEnd::Done);
  EXPECT_EQ(ended.sha256, Sha256Of(bytes));
  EXPECT_TRUE(Arrived() == bytes);
  EXPECT_THAT(FilesThere(), ElementsAre("file"));
  EXPECT_EQ(progress.back(), std::pair(std::uint64_t{12'345'678}, std::uint64_t{12'345'678}));
  EXPECT_TRUE(std::ranges::is_sorted(progress));
}

TEST_F(Downloading, FetchesALargeFileOfUnknownLengthCompletely) {
  const QByteArray bytes = BytesOf(12'345'678);
  server.Serve("/file", [&](const WebRequest&, QTcpSocket& socket) {
    socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + bytes);
    socket.disconnectFromHost();
  });

  const FetchOutcome ended = Fetch(To(server.Address("/file")));

  EXPECT_EQ(ended.end, FetchEnd::Done);
  EXPECT_EQ(ended.sha256, Sha256Of(bytes));
}

TEST_F(Downloading, ReplacesAnOlderFile) {
  server.ServeFile("/old", "old and long");
  server.ServeFile("/new", "new");
  EXPECT_EQ(EndOf(server.Address("/old")), FetchEnd::Done);

  EXPECT_EQ(EndOf(server.Address("/new")), FetchEnd::Done);

  EXPECT_EQ(Arrived(), "new");
}

TEST_F(Downloading, SendsNoEventBeforeTheEventLoopRuns) {
  server.ServeFile("/file", "abc");

  Start(To("http://example.invalid/"));

  EXPECT_FALSE(outcome.has_value());
  EXPECT_EQ(Ended().end, FetchEnd::NoService);
}

// ---- errors --------------------------------------------------------------------------------------------------------

TEST_F(Downloading, HasNoConnectionToAClosedPort) {
  std::string address;
  {
    const WebServer closed;
    address = closed.Address("/file");
  }

  EXPECT_EQ(EndOf(address), FetchEnd::NoConnection);
  EXPECT_THAT(FilesThere(), IsEmpty());
}

TEST_F(Downloading, FailsIfTheServerSendsNoFile) {
  for (const char* status : {"204 No Content", "304 Not Modified", "206 Partial Content", "401 Unauthorized",
                             "404 Not Found", "416 Range Not Satisfiable", "500 Internal Server Error"}) {
    server.Serve("/file", [status](const WebRequest&, QTcpSocket& socket) {
      WebServer::Reply(socket, status, "WWW-Authenticate: Basic realm=\"mine\"\r\n", {});
    });

    EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Failed) << status;
  }
  EXPECT_THAT(FilesThere(), IsEmpty());
}

TEST_F(Downloading, KeepsTheOlderFileIfTheNewOneFails) {
  server.ServeFile("/file", "old");
  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Done);
  server.ServeBroken("/file", "new and long", 3);

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Failed);

  EXPECT_EQ(Arrived(), "old");
  EXPECT_THAT(FilesThere(), ElementsAre("file"));
}

TEST_F(Downloading, FailsIfAChunkedAnswerBreaksOff) {
  server.Serve("/file", [](const WebRequest&, QTcpSocket& socket) {
    socket.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n");
    socket.disconnectFromHost();
  });

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Failed);
  EXPECT_THAT(FilesThere(), IsEmpty());
}

TEST_F(Downloading, FailsOnCompressedBytes) {
  server.Serve("/file", [](const WebRequest&, QTcpSocket& socket) {
    WebServer::Reply(socket, "200 OK", "Content-Encoding: gzip\r\n", "packed");
  });

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Failed);
  EXPECT_EQ(LastHeader("accept-encoding"), "identity");
}

TEST_F(Downloading, FailsIfNoFileCanBeCreated) {
  server.ServeFile("/file", "abc");
  path = folder.filePath("missing/file");

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Failed);
  EXPECT_EQ(Fetch(To(server.Address("/file"), true)).end, FetchEnd::Failed);
}

TEST_F(Downloading, UsesNoCacheAndNoCookies) {
  server.Serve("/file", [](const WebRequest&, QTcpSocket& socket) {
    WebServer::Reply(socket, "200 OK", "Set-Cookie: you=known\r\nCache-Control: max-age=9999\r\n", "abc");
  });

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Done);
  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Done);

  ASSERT_EQ(server.Requests().size(), 2U);
  EXPECT_FALSE(server.Requests()[1].headers.contains("cookie"));
}

// ---- endless answers -----------------------------------------------------------------------------------------------

constexpr std::uint64_t MostBytes = 65536;
constexpr qint64 OnTheWay = 32 << 20;  // upper limit of the bytes in the system's buffers between two programs

TEST_F(Downloading, StopsAnAnswerThatIsTooLong) {
  server.ServeEndless("/file");

  EXPECT_EQ(Fetch({server.Address("/file"), FromQt(path), MostBytes}).end, FetchEnd::Failed);

  EXPECT_LT(server.BodyBytes(), OnTheWay);
  EXPECT_THAT(FilesThere(), IsEmpty());
}

TEST_F(Downloading, StopsAnAnswerThatSaysItIsTooLong) {
  server.ServeEndless("/file", "Content-Length: 2147483648");

  EXPECT_EQ(Fetch({server.Address("/file"), FromQt(path), MostBytes}).end, FetchEnd::Failed);

  EXPECT_LT(server.BodyBytes(), OnTheWay);
  EXPECT_THAT(FilesThere(), IsEmpty());
  EXPECT_THAT(progress, IsEmpty());
}

TEST_F(Downloading, KeepsNothingOfAnAnswerThatIsTooLong) {
  server.ServeEndless("/file", "ETag: \"endless\"");

  EXPECT_EQ(Fetch({server.Address("/file"), FromQt(path), MostBytes, true}).end, FetchEnd::Failed);

  EXPECT_THAT(FilesThere(), IsEmpty());
}

TEST_F(Downloading, AcceptsAnAnswerOfTheLargestSize) {
  server.ServeFile("/fits", BytesOf(65536));
  server.ServeFile("/longer", BytesOf(65537));

  EXPECT_EQ(Fetch({server.Address("/fits"), FromQt(path), MostBytes}).end, FetchEnd::Done);
  EXPECT_EQ(Fetch({server.Address("/longer"), FromQt(path), MostBytes}).end, FetchEnd::Failed);
}

// ---- redirects -----------------------------------------------------------------------------------------------------

TEST_F(Downloading, FollowsARedirect) {
  WebServer other;
  other.ServeFile("/there/file", "abc");
  server.ServeRedirection("/file", "/moved");
  server.ServeRedirection("/moved", QByteArray::fromStdString(other.Address("/there/file")));

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Done);

  EXPECT_EQ(Arrived(), "abc");
}

TEST_F(Downloading, FollowsAtMostFiveRedirects) {
  server.ServeFile("/0", "abc");
  for (const char* step : {"/1", "/2", "/3", "/4", "/5", "/6"}) {
    server.ServeRedirection(step, "/" + QByteArray(1, static_cast<char>(step[1] - 1)));
  }

  EXPECT_EQ(EndOf(server.Address("/5")), FetchEnd::Done);
  EXPECT_EQ(EndOf(server.Address("/6")), FetchEnd::Failed);
}

TEST_F(Downloading, FailsOnCircularRedirects) {
  server.ServeRedirection("/file", "/file");

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Failed);

  EXPECT_EQ(server.Requests().size(), 6U);
}

// An unknown name would give NoConnection if the program had asked for it.
TEST_F(Downloading, FollowsNoRedirectToAnUnsafeAddress) {
  for (const char* place :
       {"http://example.invalid/", "ftp://127.0.0.1/file", "file:///etc/hostname", "//example.invalid/",
        "http://127.0.0.1@example.invalid/", "data:,abc", "http://me@127.0.0.1/", ""}) {
    server.ServeRedirection("/file", place);

    EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::Failed) << place;
  }
  EXPECT_THAT(FilesThere(), IsEmpty());
}

TEST(FetchedAddresses, AreSecureOrOnThisMachine) {
  for (const char* address :
       {"https://example.org/a", "https://example.org:8443/a", "http://127.0.0.1/a", "http://127.0.0.1:8080/a",
        "http://127.1.2.3/", "http://[::1]/", "http://localhost:80/"}) {
    EXPECT_TRUE(MayFetchFrom(QUrl(address))) << address;
  }
  for (const char* address :
       {"", "a", "/a", "http://example.org/", "http://128.0.0.1/", "http://localhost.example.org/", "http:///a",
        "http://127.0.0.1.example.org/", "http://[::2]/", "ftp://127.0.0.1/", "file:///a",
        "https://me:pass@example.org/", "https:///a", "HTTP://example.org"}) {
    EXPECT_FALSE(MayFetchFrom(QUrl(address))) << address;
  }
}

TEST_F(Downloading, FailsForAnUnsafeAddress) {
  for (const char* address : {"", "updates", "http://example.invalid/", "ftp://127.0.0.1/", "file:///etc/hostname"}) {
    EXPECT_EQ(EndOf(address), FetchEnd::NoService) << address;
  }
}

// ---- resuming ------------------------------------------------------------------------------------------------------

TEST_F(Downloading, ResumesWhereItBrokeOff) {
  const QByteArray bytes = BytesOf(3'000'000);
  FetchHalf(bytes, 2'000'000, "ETag: \"1\"");
  EXPECT_THAT(FilesThere(), ElementsAre("file.part", "file.part.origin"));
  const qint64 there = QFile(path + ".part").size();  // bytes that were still in transit are lost
  ASSERT_GT(there, 0);
  server.ServeFile("/setup", bytes, "ETag: \"1\"");

  const FetchOutcome ended = Fetch(To(server.Address("/setup"), true));

  EXPECT_EQ(ended.end, FetchEnd::Done);
  EXPECT_EQ(ended.sha256, Sha256Of(bytes));
  EXPECT_TRUE(Arrived() == bytes);
  EXPECT_EQ(server.BodyBytes(), 2'000'000 + 3'000'000 - there);
  EXPECT_EQ(LastHeader("range"), "bytes=" + QByteArray::number(there) + "-");
  EXPECT_EQ(LastHeader("if-range"), "\"1\"");
  EXPECT_THAT(FilesThere(), ElementsAre("file"));
  EXPECT_GT(progress.front().first, static_cast<std::uint64_t>(there));
  EXPECT_EQ(progress.front().second, 3'000'000U);
}

TEST_F(Downloading, RecognisesTheFileByItsDateWithoutAStrongTag) {
  const QByteArray bytes = BytesOf(1000);
  FetchHalf(bytes, 400, "ETag: W/\"1\"\r\nLast-Modified: Wed, 05 Jul 2023 08:00:00 GMT");
  server.ServeFile("/setup", bytes, "Last-Modified: Wed, 05 Jul 2023 08:00:00 GMT");

  EXPECT_EQ(Fetch(To(server.Address("/setup"), true)).end, FetchEnd::Done);

  EXPECT_EQ(LastHeader("if-range"), "Wed, 05 Jul 2023 08:00:00 GMT");
  EXPECT_EQ(server.BodyBytes(), 1000);
  EXPECT_TRUE(Arrived() == bytes);
}

TEST_F(Downloading, StartsAgainIfTheFileHasChanged) {
  const QByteArray changed = BytesOf(700, 2);
  FetchHalf(BytesOf(1000), 400, "ETag: \"1\"");
  server.ServeFile("/setup", changed, "ETag: \"2\"");

  const FetchOutcome ended = Fetch(To(server.Address("/setup"), true));

  EXPECT_EQ(ended.end, FetchEnd::Done);
  EXPECT_EQ(ended.sha256, Sha256Of(changed));
  EXPECT_TRUE(Arrived() == changed);
}

TEST_F(Downloading, StartsAgainIfTheServerSendsTheRestOfAnotherFile) {
  const QByteArray changed = BytesOf(1000, 2);
  for (const QByteArray answer : {"ETag: \"2\"\r\nContent-Range: bytes 400-999/1000\r\n",
                                  "ETag: \"1\"\r\nContent-Range: bytes 300-999/1000\r\n", "ETag: \"1\"\r\n"}) {
    FetchHalf(BytesOf(1000), 400, "ETag: \"1\"");
    server.Serve("/setup", [&](const WebRequest& request, QTcpSocket& socket) {
      if (!request.headers.contains("range")) return WebServer::Reply(socket, "200 OK", "ETag: \"2\"\r\n", changed);
      WebServer::Reply(socket, "206 Partial Content", answer, changed.mid(400));
    });

    EXPECT_EQ(Fetch(To(server.Address("/setup"), true)).end, FetchEnd::Done) << answer.toStdString();
    EXPECT_TRUE(Arrived() == changed);
  }
}

TEST_F(Downloading, StartsAgainIfThereIsNoRest) {
  const QByteArray shorter = BytesOf(300, 2);
  FetchHalf(BytesOf(1000), 400, "ETag: \"1\"");
  server.ServeFile("/setup", shorter, "ETag: \"1\"");

  EXPECT_EQ(Fetch(To(server.Address("/setup"), true)).end, FetchEnd::Done);

  EXPECT_TRUE(Arrived() == shorter);
}

TEST_F(Downloading, StartsAgainIfTheServerSendsNoMark) {
  const QByteArray bytes = BytesOf(1000);
  FetchHalf(bytes, 400, {});
  EXPECT_THAT(FilesThere(), IsEmpty());
  server.ServeFile("/setup", bytes);

  EXPECT_EQ(Fetch(To(server.Address("/setup"), true)).end, FetchEnd::Done);

  EXPECT_EQ(LastHeader("range"), "");
  EXPECT_TRUE(Arrived() == bytes);
}

TEST_F(Downloading, StartsAgainIfTheFirstBytesCameFromAnotherAddress) {
  FetchHalf(BytesOf(1000), 400, "ETag: \"1\"");
  server.ServeFile("/other", "abc", "ETag: \"1\"");

  EXPECT_EQ(Fetch(To(server.Address("/other"), true)).end, FetchEnd::Done);

  EXPECT_EQ(LastHeader("range"), "");
  EXPECT_EQ(Arrived(), "abc");
}

TEST_F(Downloading, StartsAgainIfTheFirstBytesAreDamaged) {
  const QByteArray bytes = BytesOf(1000);
  FetchHalf(bytes, 400, "ETag: \"1\"");
  QFile::remove(path + ".part.origin");
  server.ServeFile("/setup", bytes, "ETag: \"1\"");

  EXPECT_EQ(Fetch(To(server.Address("/setup"), true)).end, FetchEnd::Done);

  EXPECT_EQ(LastHeader("range"), "");
  EXPECT_TRUE(Arrived() == bytes);
}

TEST_F(Downloading, CompletesAfterBreakingOffTwice) {
  const QByteArray bytes = BytesOf(1000);
  FetchHalf(bytes, 400, "ETag: \"1\"");
  server.Serve("/setup", [&](const WebRequest&, QTcpSocket& socket) {
    socket.write("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 400-999/1000\r\nContent-Length: 600\r\n\r\n" +
                 bytes.mid(400, 300));
    socket.disconnectFromHost();
  });
  EXPECT_EQ(Fetch(To(server.Address("/setup"), true)).end, FetchEnd::Failed);
  server.ServeFile("/setup", bytes, "ETag: \"1\"");

  const FetchOutcome ended = Fetch(To(server.Address("/setup"), true));

  EXPECT_EQ(LastHeader("range"), "bytes=700-");
  EXPECT_EQ(ended.sha256, Sha256Of(bytes));
}

TEST_F(Downloading, IsPossibleForOnlyOneProgramAtATime) {
  server.ServeSlowly("/setup", 1000);
  Start(To(server.Address("/setup"), true));
  ASSERT_TRUE(QTest::qWaitFor([this] { return server.IsAskedSlowly(); }, Patience));
  std::optional<FetchOutcome> second;
  FetchEvents events;
  events.Finished = [&](const FetchOutcome& given) { second = given; };

  const auto other = downloads.Start(To(server.Address("/setup"), true), std::move(events));

  ASSERT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }, Patience));
  EXPECT_EQ(second->end, FetchEnd::Failed);
  server.Send(BytesOf(1000));
  EXPECT_EQ(Ended().end, FetchEnd::Done);
}

// ---- stopping ------------------------------------------------------------------------------------------------------

TEST_F(Downloading, StopsWithoutAnEventAndKeepsAPartThatCanBeResumed) {
  server.ServeSlowly("/setup", 1000);
  Start(To(server.Address("/setup"), true));
  ASSERT_TRUE(QTest::qWaitFor([this] { return server.IsAskedSlowly(); }, Patience));
  server.Send(BytesOf(400));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !progress.empty() && progress.back().first == 400; }, Patience));

  fetch.reset();

  EXPECT_TRUE(QTest::qWaitFor([this] { return server.IsLeft(); }, Patience));
  EXPECT_FALSE(outcome.has_value());
  EXPECT_TRUE(Read(path + ".part") == BytesOf(400));
}

TEST_F(Downloading, CanBeStoppedBeforeItBegins) {
  server.ServeFile("/file", "abc");
  Start(To(server.Address("/file")));

  fetch.reset();
  Settle();

  EXPECT_FALSE(outcome.has_value());
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Downloading, CanBeStoppedByItsOwnProgressEvent) {
  server.ServeFile("/file", BytesOf(1'000'000));
  int told = 0;
  FetchEvents events;
  events.Progress = [&](std::uint64_t, std::uint64_t) {
    ++told;
    fetch.reset();
  };
  events.Finished = [&](const FetchOutcome& given) { outcome = given; };
  fetch = downloads.Start(To(server.Address("/file")), std::move(events));

  ASSERT_TRUE(QTest::qWaitFor([&] { return told > 0; }, Patience));
  Settle();

  EXPECT_EQ(told, 1);
  EXPECT_FALSE(outcome.has_value());
  EXPECT_THAT(FilesThere(), IsEmpty());
}

TEST_F(Downloading, CanBeDestroyedByItsOwnLastEvent) {
  server.ServeFile("/file", "abc");
  FetchEvents events;
  events.Finished = [&](const FetchOutcome& given) {
    fetch.reset();
    outcome = given;
  };
  fetch = downloads.Start(To(server.Address("/file")), std::move(events));

  EXPECT_EQ(Ended().end, FetchEnd::Done);
}

class DownloadingImpatiently : public Downloading {
 protected:
  DownloadingImpatiently() : Downloading(std::chrono::milliseconds(50)) {}
};

TEST_F(DownloadingImpatiently, FailsIfTheServerDoesNotAnswer) {
  server.Serve("/file", [](const WebRequest&, QTcpSocket&) {});

  EXPECT_EQ(EndOf(server.Address("/file")), FetchEnd::NoConnection);
}

TEST_F(DownloadingImpatiently, FailsIfTheServerStopsSending) {
  server.ServeSlowly("/setup", 1000);
  Start(To(server.Address("/setup"), true));
  ASSERT_TRUE(QTest::qWaitFor([this] { return server.IsAskedSlowly(); }, Patience));
  server.Send(BytesOf(400));

  EXPECT_EQ(Ended().end, FetchEnd::Failed);
  EXPECT_TRUE(Read(path + ".part") == BytesOf(400));
}

}  // namespace
}  // namespace orby::test
