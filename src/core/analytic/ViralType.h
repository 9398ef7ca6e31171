/*
 * Lists the kinds of viral message and turns each into a text equal to its enumerator's name.
 */
#pragma once

#include <string>

namespace core::analytic {

// "ViralType" of "ViralRequest" and "ViralResponse"; sent by name.
enum class ViralType { Invite, Gift, AskGift, Post, Message, Request, Count, News, Ticker };

// The texts are written by hand, so a new enumerator needs a case here; without one it would come
// out as "Invite".
inline std::string toString(ViralType type)
{
    switch (type) {
    case ViralType::Gift: return "Gift";
    case ViralType::AskGift: return "AskGift";
    case ViralType::Post: return "Post";
    case ViralType::Message: return "Message";
    case ViralType::Request: return "Request";
    case ViralType::Count: return "Count";
    case ViralType::News: return "News";
    case ViralType::Ticker: return "Ticker";
    case ViralType::Invite: break;
    }
    return "Invite";
}

}  // namespace core::analytic
