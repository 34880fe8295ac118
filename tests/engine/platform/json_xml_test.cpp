/*
 * Parses JSON and XML texts, reads values out of them and writes them again, checking what is kept
 * on the way. Lookups are forgiving, since an absent member or a value of another kind reads as
 * empty or zero, while parsing is strict and throws JsonError or XmlError.
 */
#include <gtest/gtest.h>

#include "engine/platform/json.h"
#include "engine/platform/xml.h"

namespace engine {
namespace {

std::string Repeated(const std::string& text) {
    std::string all;
    for (int i = 0; i < 100'000; ++i) all += text;
    return all;
}

TEST(Json, WritesMembersCompactlyInTheirOrderAndReadsThemBack) {
    const std::string text = R"({"z":"Тави \"7\"\n","time":1800000000000,"list":[1.5,true,null,{"a":1}]})";
    Json record;
    // z is set first to 0 and then to a text: the second call replaces the value but leaves z in
    // front.
    record.Set("z", 0).Set("time", std::int64_t{1'800'000'000'000}).Set("z", "Тави \"7\"\n");
    record.Set("list", Json::Array{1.5, true, Json(), Json().Set("a", 1)});
    EXPECT_EQ(record.Dump(), text);

    const Json read = Json::Parse("\xEF\xBB\xBF" + text);
    EXPECT_EQ(read.Dump(), text);
    EXPECT_EQ(read["time"].Text(), "1800000000000");
    EXPECT_EQ(read["list"].Items().at(3)["a"].Int(), 1);
    EXPECT_EQ(read["absent"]["deeper"].Text(), "");
    EXPECT_TRUE(read["z"].Items().empty());
}

TEST(Json, AMemberGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer, so it comes back as
    // a double with rounded digits.
    const Json read = Json::Parse(R"({"b":1,"a":2,"b":{"c":3},"n":18446744073709551615})");
    EXPECT_EQ(read.Dump(), R"({"b":{"c":3},"a":2,"n":1.8446744073709552e+19})");
    std::string many = "{";
    // With 200,000 members, a search through the earlier ones for each new one would take some 20
    // billion steps.
    for (int i = 0; i < 200'000; ++i) many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    many.back() = '}';
    EXPECT_EQ(Json::Parse(many)["k199999"].Int(), 199'999);
}

TEST(Json, ReadsEachKindAsItselfAndEveryOtherAsNothing) {
    const Json list = Json::Parse(R"([7, 2.75, -1e30, true, false, "3", null, {"a": 1}, [1]])");
    struct Reading {
        double number;
        std::int64_t whole;
        bool flag;
        bool null;
        std::string text;
    };
    // Int drops the fraction, so 2.75 gives 2, and it stops at -9e18 for -1e30 instead of
    // overflowing. The string "3" has a text but no number.
    const std::vector<Reading> expected = {
        {7, 7, false, false, "7"},
        {2.75, 2, false, false, "2.75"},
        {-1e30, -9'000'000'000'000'000'000, false, false, "-1e+30"},
        {0, 0, true, false, ""},
        {0, 0, false, false, ""},
        {0, 0, false, false, "3"},
        {0, 0, false, true, ""},
        {0, 0, false, false, ""},
        {0, 0, false, false, ""},
    };
    ASSERT_EQ(list.Items().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Json& item = list.Items()[i];
        EXPECT_EQ(item.Number(), expected[i].number) << item.Dump();
        EXPECT_EQ(item.Int(), expected[i].whole) << item.Dump();
        EXPECT_EQ(item.Bool(), expected[i].flag) << item.Dump();
        EXPECT_EQ(item.IsNull(), expected[i].null) << item.Dump();
        EXPECT_EQ(item.Text(), expected[i].text) << item.Dump();
    }
    EXPECT_TRUE(list["absent"].IsNull());
}

TEST(Xml, KeepsTextExactly) {
    const XmlElement table = XmlElement::Parse(
        "<table lang='ru'>\n <!-- note -->\n <a> 1 &lt; <![CDATA[<2>]]></a>\n <blank> </blank>\n</table>");
    // The second pass reads the table's own Dump, so writing must escape the < signs and keep the
    // lone space of blank.
    for (const XmlElement& copy : {table, XmlElement::Parse(table.Dump())}) {
        EXPECT_EQ(copy.attributes.at("lang"), "ru");
        EXPECT_EQ(copy.children.size(), 2u);
        EXPECT_EQ(copy["a"].text, " 1 < <2>");
        EXPECT_EQ(copy["blank"].text, " ");
        EXPECT_EQ(copy["absent"]["deeper"].text, "");
    }
}

TEST(JsonAndXml, RefuseBrokenAndBottomlessDocuments) {
    // The last text nests 100,000 deep: it must end in an exception and not in an exhausted stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), Repeated("[") + Repeated("]")}) {
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), Repeated("<a>") + Repeated("</a>")}) {
        EXPECT_THROW(XmlElement::Parse(text), XmlError);
    }
}

}  // namespace
}  // namespace engine
