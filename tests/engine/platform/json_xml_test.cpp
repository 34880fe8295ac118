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

TEST(Xml, KeepsTextExactly) {
    const XmlElement table = XmlElement::Parse(
        "<table lang='ru'>\n <!-- note -->\n <a> 1 &lt; <![CDATA[<2>]]></a>\n <blank> </blank>\n</table>");
    for (const XmlElement& copy : {table, XmlElement::Parse(table.Dump())}) {
        EXPECT_EQ(copy.attributes.at("lang"), "ru");
        EXPECT_EQ(copy.children.size(), 2u);
        EXPECT_EQ(copy["a"].text, " 1 < <2>");
        EXPECT_EQ(copy["blank"].text, " ");
        EXPECT_EQ(copy["absent"]["deeper"].text, "");
    }
}

TEST(JsonAndXml, RefuseBrokenAndBottomlessDocuments) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), Repeated("[") + Repeated("]")}) {
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), Repeated("<a>") + Repeated("</a>")}) {
        EXPECT_THROW(XmlElement::Parse(text), XmlError);
    }
}

}  // namespace
}  // namespace engine
