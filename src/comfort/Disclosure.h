#pragma once

// What the player is told about the credits wherever credits are handed out or explained (the
// more-credit screen, the first help page of every table), in English, Portuguese and Spanish.
class Disclosure {
  public:
    static constexpr const char* PLAY_CREDITS =
        "Play credits only: they have no cash value and cannot be won back or exchanged."
        "|Apenas créditos de jogo: não têm valor em dinheiro e não podem ser resgatados nem trocados."
        "|Solo créditos de juego: no tienen valor en dinero y no se pueden recuperar ni canjear.";
};
